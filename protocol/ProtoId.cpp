/*
 * Numbers the request and push types of the schemas and finds a type by its id or an id by its
 * type. The registry is built whole on first use and only read afterwards, which is why threads
 * can share it without a lock. Ids are not written down anywhere but follow from the order of
 * files and declarations, so both ends of a connection must be built from the same order.
 */
#include "protocol/ProtoId.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "protocol/achievement.pb.h"
#include "protocol/adventure.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/collection.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/gm.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/heroGround.pb.h"
#include "protocol/item.pb.h"
#include "protocol/ladder.pb.h"
#include "protocol/login.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/mainTask.pb.h"
#include "protocol/miner.pb.h"
#include "protocol/mission.pb.h"
#include "protocol/player.pb.h"
#include "protocol/rank.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "protocol/task.pb.h"

namespace {

// One message of each schema file stands for its file. The files are in alphabetical order, which the ids follow.
std::vector<MessageType> OneMessageOfEachFile() {
    // List a file once: a second sample from it would number its messages again and overwrite
    // their first ids. A file added in the middle shifts the ids of those after it.
    return {
        achievement::Achievement::descriptor(),
        adventure::AdventureInfo::descriptor(),
        battle::BattleInfo::descriptor(),
        collection::CollectionData::descriptor(),
        dungeon::DungeonData::descriptor(),
        dungeon::C2SExchangeRequest::descriptor(),
        gm::C2SGMOneKey::descriptor(),
        guide::GuideData::descriptor(),
        heroGround::GroundHero::descriptor(),
        item::ItemInfo::descriptor(),
        ladder::LadderData::descriptor(),
        login::C2SLogin::descriptor(),
        mail::Mail::descriptor(),
        mainTask::MainTask::descriptor(),
        miner::MinerData::descriptor(),
        mission::Mission::descriptor(),
        player::PlayerInfo::descriptor(),
        rank::RankData::descriptor(),
        shop::ShopData::descriptor(),
        system_::S2CServerTime::descriptor(),
        task::Task::descriptor(),
    };
}

struct Registry {
    // Within a file the pushes are numbered first and then the requests, each in the order of their declaration.
    Registry() {
        // If a file starts at id 10 and has two pushes and three requests, the pushes get 10 and
        // 11 and the requests 12 to 14, wherever they stand among each other.
        for (const MessageType sample : OneMessageOfEachFile()) {
            Add(*sample->file(), "S2C");
            Add(*sample->file(), "C2S");
        }
    }

    void Add(const google::protobuf::FileDescriptor& file, std::string_view prefix) {
        for (int index = 0; index < file.message_type_count(); ++index) {
            const MessageType type = file.message_type(index);
            // Types with neither prefix, such as Achievement, travel inside other messages and get
            // no id.
            if (!type->name().starts_with(prefix)) continue;
            // The id is the place the prototype is about to take, so this must come before the
            // push_back.
            ids[type] = static_cast<uint16_t>(prototypes.size());
            prototypes.push_back(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type));
        }
    }

    std::unordered_map<MessageType, uint16_t> ids;
    // Indexed by id. The prototypes belong to protobuf's generated factory, which keeps them for
    // the life of the process.
    std::vector<const Message*> prototypes;
};

const Registry& TheRegistry() {
    static const Registry registry;
    return registry;
}

const Message& Prototype(uint16_t id) {
    const auto& prototypes = TheRegistry().prototypes;
    if (id >= prototypes.size()) throw std::runtime_error("找不到协议id " + std::to_string(id));
    return *prototypes[id];
}

}  // namespace

uint16_t ProtoId::GetProtoId(MessageType type) {
    const auto& ids = TheRegistry().ids;
    const auto found = ids.find(type);
    if (found == ids.end()) throw std::runtime_error("找不到协议类型 " + type->name());
    return found->second;
}

MessageType ProtoId::GetProtoType(uint16_t id) { return Prototype(id).GetDescriptor(); }

// New() makes an empty message of the prototype's own type on the heap, and the caller owns it.
std::unique_ptr<Message> ProtoId::NewMessage(uint16_t id) { return std::unique_ptr<Message>(Prototype(id).New()); }

size_t ProtoId::count() { return TheRegistry().prototypes.size(); }
