// A set-up of the test bench, and the numbered slot files that keep it.
#pragma once

#include <vector>

struct BattleTestContent {
    struct PlayerInfo {
        struct CardInfo {
            int cardId = 0;
            int cardCount = 0;
        };
        struct TokenInfo {
            int tokenId = 0;
            int tokenCount = 0;
        };

        std::vector<CardInfo> cardList;
        std::vector<TokenInfo> tokenList;
        std::vector<CardInfo> equipList;
        int playerId = 0;  // a hero's or a monster's
        bool isHero = false;
        int hp = 0;
        int mp = 0;
        int level = 0;
        bool isAI = false;  // only kept in the file
    };

    // Two new fighters when the slot has no file, or after a log line when its file does not parse.
    static BattleTestContent Load(int slot);
    // A failure is logged.
    void Save(int slot) const;

    PlayerInfo enemy;
    PlayerInfo self;
};
