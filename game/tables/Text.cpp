/*
 * Looks an id up in the zh table, whichever language was loaded.
 */
#include "game/tables/Text.h"

#include "game/tables/zh.h"

std::string Text::Get(int id) {
    const auto text = zh::GetItem(id);
    return text ? text->name : std::string();
}
