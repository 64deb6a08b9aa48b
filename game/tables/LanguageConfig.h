// The English texts, whatever the language.
#pragma once

#include "framework/config/ConfigTable.h"

// Looks up a text by number; GetLanguage only forwards to GetItem, so both give the same Row for
// the same id.
struct LanguageConfigItem {
    int id = 0;
    std::string name;

    CONFIG_COLUMNS(id, name)
};

struct LanguageConfig : ConfigTable<LanguageConfig, LanguageConfigItem> {
    static constexpr ConfigAttribute attribute{"LanguageConfig", "Config/Language/zh.csv"};

    static Row GetLanguage(int id) { return GetItem(id); }
};
