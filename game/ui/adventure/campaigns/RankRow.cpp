/*
 * Fills one line of a leaderboard, in layouts with or without a score label.
 */
#include "game/ui/adventure/campaigns/RankRow.h"

#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kMedals = 3;

}  // namespace

void RankRow::Init(int place, const std::string& name, const std::string& score) {
    // Place 3 gives medal3.png, and place 4 an empty path. A place of 0 would also pass this test,
    // so places have to start at 1.
    medal->SetSprite(place <= kMedals ? Format("UI/Sprites/Campaign/medal{0}.png", place) : "");
    textPlace->SetText(place);
    textName->SetPlainText(name);
    if (textScore) textScore->SetText(score);
}

void RankRow::Describe(Schema& schema) const {
    BIND_FIELDS(medal, textPlace, textName);
    BIND_OPTIONAL_FIELDS(textScore);
}
