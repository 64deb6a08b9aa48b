#include "protocol/Frame.h"

#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/unknown_field_set.h>
#include <utf8cpp/utf8.h>

#include <stdexcept>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::UnknownField;

void AppendUint16(size_t value, std::string& bytes) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// Rewrites an encoding of `type` so that all its texts are valid UTF-8. False when it is corrupt in another way.
// No schema refers to itself, so the depth of the recursion is the schemas', whatever the input.
bool RepairTexts(MessageType type, std::string& encoding) {
    google::protobuf::UnknownFieldSet entries;
    if (!entries.ParseFromString(encoding)) return false;
    for (int index = 0; index < entries.field_count(); ++index) {
        UnknownField& entry = *entries.mutable_field(index);
        const FieldDescriptor* field = type->FindFieldByNumber(entry.number());
        if (!field || entry.type() != UnknownField::TYPE_LENGTH_DELIMITED) continue;
        std::string& value = *entry.mutable_length_delimited();
        if (field->type() == FieldDescriptor::TYPE_STRING) {
            // The repair rejects a text that ends inside a sequence; a plain character after it settles that.
            value = utf8::replace_invalid(value + ' ');
            value.pop_back();
        }
        if (field->type() == FieldDescriptor::TYPE_MESSAGE && !RepairTexts(field->message_type(), value)) return false;
    }
    return entries.SerializeToString(&encoding);
}

// The protobuf runtime refuses a whole message for one bad text, and one player's name must not cost a leaderboard.
// It would also write an error line of its own for each such text, which a peer could repeat in every frame.
bool Parse(std::string_view encoding, Message& message) {
    bool parsed = false;
    {
        const google::protobuf::LogSilencer quiet;
        parsed = message.ParseFromArray(encoding.data(), static_cast<int>(encoding.size()));
    }
    if (parsed) return true;
    std::string repaired(encoding);
    return RepairTexts(message.GetDescriptor(), repaired) && message.ParseFromString(repaired);
}

}  // namespace

void Frame::Append(const Message& message, std::string& bytes) {
    const uint16_t id = ProtoId::GetProtoId(message.GetDescriptor());
    const size_t size = message.ByteSizeLong();
    if (size > kMaxMessageSize)
        throw std::length_error(message.GetTypeName() + " is too large for a frame: " + std::to_string(size) +
                                " bytes");
    AppendUint16(size + kIdLength, bytes);
    AppendUint16(id, bytes);
    bytes.resize(bytes.size() + size);
    message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(bytes.data() + bytes.size() - size));
}

std::string Frame::Encode(const Message& message) {
    std::string bytes;
    Append(message, bytes);
    return bytes;
}

Frame Frame::Decode(std::string_view body) {
    if (body.size() < kIdLength) throw std::runtime_error("frame without a message id");
    const uint16_t id = FrameSplitter::ReadUint16(body);
    Frame frame{id, ProtoId::NewMessage(id)};
    if (!Parse(body.substr(kIdLength), *frame.message))
        throw std::runtime_error("corrupt " + frame.message->GetTypeName());
    return frame;
}
