/*
 * Cuts a typed name down to a byte limit without splitting a UTF-8 character.
 */
#include "game/ui/common/NameInput.h"

#include "platform/ui/InputField.h"

namespace {

constexpr size_t kMaxNameBytes = 18;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void LimitToNameLength(InputField& input) {
    input.onValueChanged.Subscribe(&input, [&input](const std::string& text) {
        if (text.size() <= kMaxNameBytes) return;
        // text[length] is the first byte to be dropped. After 17 ASCII letters, a three-byte
        // character has a continuation byte at 18, so the cut moves back to 17 and drops it whole.
        size_t length = kMaxNameBytes;
        while (length > 0 && ContinuesCharacter(text[length])) --length;
        input.SetText(text.substr(0, length));
    });
}
