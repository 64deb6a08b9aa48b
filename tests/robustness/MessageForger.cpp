/*
 * Builds protobuf messages purely by reflection, drawing each choice from one seeded generator. A
 * forged message starts empty and is filled field by field, going down into nested messages until
 * a depth limit. Numbers met in real messages are filed by field name, and later forging draws on
 * them, so what was learned and in which order calls came decide the result as much as the seed
 * does. A second group of functions works on finished messages instead, overwriting int32 fields
 * wherever they occur.
 */
#include "tests/robustness/MessageForger.h"

#include <climits>
#include <functional>

#include "protocol/Frame.h"

using google::protobuf::FieldDescriptor;

namespace {

// Bounds the recursion for message types that contain themselves: a message at this depth is still
// created, but gets no fields.
constexpr int kDeepest = 4;
constexpr int64_t kExtremes[] = {-1, -2, INT_MIN, INT_MAX, INT_MAX - 1, 99999, 1 << 30, INT64_MAX, INT64_MIN};
constexpr int32_t kInt32Ends[] = {INT32_MIN, INT32_MIN + 1, -1, INT32_MAX - 1, INT32_MAX};
constexpr float kFloats[] = {0, 0.5f, -1, 1e30f, INFINITY, NAN};
const std::string kTexts[] = {
    "", "Ann", "{0}{9}{", "<color=#ff0000>", "'; DROP TABLE accounts; --", "../../x", "勇者\n", std::string(300, 'W')};

// `message` and every message within it, at any depth.
void VisitWithin(Message& message, const std::function<void(Message&)>& visit) {
    // The visitor runs before the fields are listed. ListFields gives only fields that are set, so
    // MutableMessage below does not create nested messages that were absent.
    visit(message);
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated()) VisitWithin(*reflection.MutableMessage(&message, field), visit);
        // The loop tests is_repeated() first because FieldSize may only be asked of a repeated
        // field.
        for (int index = 0; field->is_repeated() && index < reflection.FieldSize(message, field); ++index)
            VisitWithin(*reflection.MutableRepeatedMessage(&message, field, index), visit);
    }
}

// Each value of the field, or its one value, becomes what `change` makes of it.
void ChangeInt32(Message& message, const FieldDescriptor* field, const std::function<int32_t(int32_t)>& change) {
    // An unset single field is read as its default and then written like any other, while an empty
    // list stays empty.
    const auto& reflection = *message.GetReflection();
    if (!field->is_repeated()) return reflection.SetInt32(&message, field, change(reflection.GetInt32(message, field)));
    for (int index = 0; index < reflection.FieldSize(message, field); ++index)
        reflection.SetRepeatedInt32(&message, field, index, change(reflection.GetRepeatedInt32(message, field, index)));
}

}  // namespace

// At least one message name must match, since Forge() picks from `_ids` and Below() divides by the
// number of choices.
MessageForger::MessageForger(unsigned seed, std::string_view prefix, const std::set<std::string>& except)
    : _random(seed) {
    for (uint16_t id = 0; id < ProtoId::count(); ++id)
        if (const std::string& name = ProtoId::GetProtoType(id)->name();
            name.starts_with(prefix) && !except.contains(name))
            _ids.push_back(id);
    // Gives Number() something to fall back on under "id" before any message has been learned.
    for (int64_t id = 101; id <= 115; ++id) _knownByField["id"].insert(id);
}

// A set keeps each number once, so one seen a hundred times is no likelier to be drawn than one
// seen once.
void MessageForger::Remember(Field field, int64_t number) { _knownByField[field->lowercase_name()].insert(number); }

// Only int32 values of set fields are kept. A single field is treated as a list of one, and nested
// messages are learned from in the same way.
void MessageForger::Learn(const Message& message) {
    const auto& reflection = *message.GetReflection();
    std::vector<Field> fields;
    reflection.ListFields(message, &fields);
    for (const Field field : fields) {
        const bool list = field->is_repeated();
        for (int i = 0; i < (list ? reflection.FieldSize(message, field) : 1); ++i) {
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                Learn(list ? reflection.GetRepeatedMessage(message, field, i) : reflection.GetMessage(message, field));
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
                Remember(field,
                         list ? reflection.GetRepeatedInt32(message, field, i) : reflection.GetInt32(message, field));
        }
    }
}

std::unique_ptr<Message> MessageForger::Forge() { return Forge(OneOf(_ids)); }

std::vector<std::unique_ptr<Message>> MessageForger::ForgeEach() {
    // Reorders `_ids` itself, so later calls of Forge() pick from the new order.
    std::shuffle(_ids.begin(), _ids.end(), _random);
    std::vector<std::unique_ptr<Message>> messages;
    for (const uint16_t id : _ids) messages.push_back(Forge(id));
    return messages;
}

std::unique_ptr<Message> MessageForger::ForgeFlood() {
    auto message = Forge();
    // These pointers lead into `message`, which must stay alive and keep its nested messages until
    // Flood() is done.
    std::vector<std::pair<Message*, Field>> lists;
    AddLists(*message, lists);
    if (!lists.empty()) {
        const auto [holder, field] = OneOf(lists);
        Flood(*message, *holder, field);
    }
    return message;
}

// The lists of `holder` and, at any depth, of the messages in it; of a list of messages, its first one stands for all.
void MessageForger::AddLists(Message& holder, std::vector<std::pair<Message*, Field>>& lists) {
    const auto& reflection = *holder.GetReflection();
    const MessageType type = holder.GetDescriptor();
    // Walks the type's fields rather than the set ones, so that empty lists can be flooded too.
    // Nested messages are entered only where they exist.
    for (int index = 0; index < type->field_count(); ++index) {
        const Field field = type->field(index);
        if (field->is_repeated()) lists.emplace_back(&holder, field);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!field->is_repeated() && reflection.HasField(holder, field))
            AddLists(*reflection.MutableMessage(&holder, field), lists);
        if (field->is_repeated() && reflection.FieldSize(holder, field) > 0)
            AddLists(*reflection.MutableRepeatedMessage(&holder, field, 0), lists);
    }
}

// Lengthens the list until the whole message nearly fills a frame.
void MessageForger::Flood(const Message& whole, Message& message, Field field) {
    // The size is measured once per chunk, as that walks the whole message. The last chunk may
    // overshoot, which the remaining quarter of the frame leaves room for. `message` must be
    // `whole` or lie within it, or the loop would not end.
    constexpr size_t kChunk = 256;
    const auto& reflection = *message.GetReflection();
    reflection.ClearField(&message, field);
    // At this depth a message entry comes out empty, as Fill() stops at kDeepest. It then costs
    // only a tag and a length byte, so the list gets very many entries.
    AddValue(message, field, kDeepest - 1);
    while (whole.ByteSizeLong() < Frame::kMaxMessageSize * 3 / 4)
        for (size_t count = 0; count < kChunk; ++count)
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                reflection.AddMessage(&message, field)->CopyFrom(reflection.GetRepeatedMessage(message, field, 0));
            else
                AddValue(message, field, kDeepest - 1);
}

std::unique_ptr<Message> MessageForger::Forge(uint16_t id) {
    auto message = ProtoId::NewMessage(id);
    Fill(*message, 0);
    return message;
}

// Leaves out each field once in six. A list gets 0 to 5 entries in the upper two levels and 0 to 2
// below, which keeps nested lists from multiplying.
void MessageForger::Fill(Message& message, int depth) {
    const MessageType type = message.GetDescriptor();
    for (int index = 0; index < type->field_count() && depth < kDeepest; ++index) {
        if (Below(6) == 0) continue;
        const Field field = type->field(index);
        for (size_t count = field->is_repeated() ? Below(depth < 2 ? 6 : 3) : 1; count > 0; --count)
            AddValue(message, field, depth);
    }
}

// Of ten draws, two are extremes, two are 0 to 4, one is 0 to 41 and five are learned numbers.
// Kinds 5 to 7 use the field's own name if it is known; otherwise, and for kinds 8 and 9, the
// name's ending chooses "guid" or "id". A field "cellguid" before any "guid" was learned thus
// gives 1.
int64_t MessageForger::Number(Field field) {
    const size_t kind = Below(10);
    if (kind < 2) return OneOf(kExtremes);
    if (kind < 4) return Below(5);
    if (kind < 5) return Below(42);
    const std::string& name = field->lowercase_name();
    const auto known = _knownByField.find(_knownByField.contains(name) && kind < 8 ? name
                                          : name.ends_with("guid")                 ? "guid"
                                                                                   : "id");
    return known == _knownByField.end() ? 1 : OneOf(known->second);
}

void MessageForger::AddValue(Message& message, Field field, int depth) {
    using R = google::protobuf::Reflection;
    const R& reflection = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
        (reflection.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            // The cast keeps the low 32 bits: INT64_MAX arrives as -1 and INT64_MIN as 0.
            return put(&R::SetInt32, &R::AddInt32, static_cast<int32_t>(Number(field)));
        case FieldDescriptor::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, Number(field));
        case FieldDescriptor::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, OneOf(kFloats));
        case FieldDescriptor::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, Below(2) == 0);
        case FieldDescriptor::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, OneOf(kTexts));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return Fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                             : *reflection.MutableMessage(&message, field),
                        depth + 1);
        // Enum, unsigned and double fields end up here, so a field of such a type stops the test
        // instead of silently staying unset.
        default: throw std::logic_error("the forger does not know the type of " + field->full_name());
    }
}

std::vector<const FieldDescriptor*> MessageForger::Int32FieldsWithin(MessageType type) {
    std::vector<const FieldDescriptor*> found;
    // Stops the walk at types that contain themselves, and keeps a type reached by two paths from
    // listing its fields twice.
    std::set<MessageType> seen;
    const std::function<void(MessageType)> walk = [&](MessageType within) {
        if (!seen.insert(within).second) return;
        for (int index = 0; index < within->field_count(); ++index) {
            const Field field = within->field(index);
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32) found.push_back(field);
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) walk(field->message_type());
        }
    };
    walk(type);
    return found;
}

// `field` must be an int32 field. Absent messages are not created to hold the value.
void MessageForger::SetEverywhere(Message& message, Field field, int32_t value) {
    VisitWithin(message, [&](Message& within) {
        if (within.GetDescriptor() == field->containing_type())
            ChangeInt32(within, field, [value](int32_t) { return value; });
    });
}

// `oneIn` must not be 0; with 1, every value is replaced. Values not chosen are written back
// unchanged.
void MessageForger::Stretch(Message& message, size_t oneIn) {
    VisitWithin(message, [&](Message& within) {
        const MessageType type = within.GetDescriptor();
        for (int index = 0; index < type->field_count(); ++index)
            if (const Field field = type->field(index); field->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
                ChangeInt32(within, field,
                            [&](int32_t value) { return Below(oneIn) == 0 ? OneOf(kInt32Ends) : value; });
    });
}
