/*
 * Fills the labels once, at creation, pairing lablist[i] with textList[i]; if the lists differ in
 * length it logs that and writes none of them.
 */
#include "game/ui/common/language/TextItem.h"

#include "game/tables/zh.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void TextItem::OnCreate() {
    if (lablist.size() != textList.size())
        return Log::Info("componet is not available::{0}:{1}::{2}", node().name(), lablist.size(), textList.size());
    for (size_t i = 0; i < lablist.size(); ++i) {
        // An id without a row is logged and its label left alone, while the others are still
        // filled.
        if (const auto text = zh::GetItem(lablist[i]))
            textList[i]->SetText(text->name);
        else
            Log::Error("index and text is not equal!!!! index: {0} count: {1}", i, lablist.size());
    }
}

void TextItem::Describe(Schema& schema) const {
    BIND_OPTIONAL_FIELDS(textList);
    BIND_VALUES(lablist);
}
