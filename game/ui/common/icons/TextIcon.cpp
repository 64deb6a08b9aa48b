/*
 * Init keeps the hero's id and sets the text, then rebuilds the layout around the new text; the
 * picture in heroIcon is left to the caller.
 */
#include "game/ui/common/icons/TextIcon.h"

#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void TextIcon::Init(int heroid, const std::string& text) {
    _heroID = heroid;
    _text->SetText(text);
    node().RebuildLayout();
}

void TextIcon::Describe(Schema& schema) const {
    BIND_FIELDS(heroIcon);
    schema.Field("text", &TextIcon::_text);
}
