// Makes up messages whose fields are absent, extreme, invalid or, often enough to get past the first checks, plausible.
#pragma once

#include <random>
#include <set>
#include <vector>

#include "protocol/ProtoId.h"

class MessageForger {
public:
    // Forges the messages whose names begin with `prefix`, but for those of `except`.
    MessageForger(unsigned seed, std::string_view prefix, const std::set<std::string>& except = {});

    // The numbers in a real message become plausible values, above all for fields of the same name.
    void Learn(const Message& message);
    std::unique_ptr<Message> Forge();
    // One of each type, in a random order.
    std::vector<std::unique_ptr<Message>> ForgeEach();
    // A message one of whose lists, at any depth, is as long as a frame allows.
    std::unique_ptr<Message> ForgeFlood();

    // The int32 fields, single or listed, of `type` and of every message type that it holds at any depth.
    static std::vector<const google::protobuf::FieldDescriptor*> Int32FieldsWithin(MessageType type);
    // Gives the field that value in each message of its type within `message`, at any depth, and in each entry of it
    // if it is a list.
    static void SetEverywhere(Message& message, const google::protobuf::FieldDescriptor* field, int32_t value);
    // Each int32 within `message`, at any depth and set or not, becomes an end of the int32 range once in `oneIn`.
    void Stretch(Message& message, size_t oneIn);

private:
    using Field = const google::protobuf::FieldDescriptor*;

    std::unique_ptr<Message> Forge(uint16_t id);
    void Fill(Message& message, int depth);
    void AddValue(Message& message, Field field, int depth);
    int64_t Number(Field field);
    void Remember(Field field, int64_t number);
    void AddLists(Message& holder, std::vector<std::pair<Message*, Field>>& lists);
    void Flood(const Message& whole, Message& message, Field field);
    size_t Below(size_t limit) { return _random() % limit; }
    template <class Range>
    auto OneOf(const Range& values) {
        return *std::next(std::begin(values), Below(std::size(values)));
    }

    std::mt19937 _random;
    std::vector<uint16_t> _ids;
    std::map<std::string, std::set<int64_t>> _knownByField;
};
