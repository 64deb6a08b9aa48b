/*
 * Runs the server inside the test and passes messages to it directly. `world` creates it on first
 * use, so options and extra features must be set before then. Requests go in through one client,
 * whose queue of outgoing frames is emptied into `Answers` after each call, so each result holds
 * only what came since the last. Calls that need a player sign in by themselves.
 */
#include "tests/support/ServerTest.h"

#include <google/protobuf/text_format.h>

#include "protocol/Frame.h"
#include "protocol/login.pb.h"
#include "tests/support/ShippedTables.h"

namespace {

// A day in the middle of a month, far from any change of the clocks.
constexpr int64_t kTwelfthOfJune2024 = 1'718'193'600;

std::filesystem::path MakeDataDir() {
    // `mkdtemp` writes the final name over the X's, so it needs a string of its own to change.
    std::string name = std::filesystem::temp_directory_path() / "velmora-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

Answers::Answers(const std::vector<std::string>& frames) {
    // The length head is cut off, as decoding starts at the frame's body.
    for (const std::string_view frame : frames)
        messages.push_back(Frame::Decode(frame.substr(FrameSplitter::HEAD_LENGTH)).message);
}

std::vector<std::string> Answers::Names() const {
    std::vector<std::string> names;
    for (const auto& message : messages) names.push_back(message->GetDescriptor()->name());
    return names;
}

void ParseText(const std::string& text, Message& message) {
    if (!google::protobuf::TextFormat::ParseFromString(text, &message))
        throw std::invalid_argument("not a " + message.GetTypeName() + ": " + text);
}

ServerTest::ServerTest() : now(Server::StartOfDay(kTwelfthOfJune2024) + Server::kDay / 2) {
    LoadShippedTables();
    // The clock reads `now` at each call, so changing that field moves the server's time.
    options = {.dataDir = MakeDataDir(), .seed = 1, .clock = [this] { return now; }, .tutorial = false};
}

ServerTest::~ServerTest() {
    // The server must be gone before its folder is removed. The log is checked last, so errors
    // while shutting down count too.
    _world.reset();
    std::filesystem::remove_all(options.dataDir);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void ServerTest::AddFeature(std::function<void(Server::Features&)> registerFeature) {
    // Features are registered only while the world is built, so a later one would have no effect.
    if (_world) throw std::logic_error("the server has started already");
    _extraFeatures.push_back(std::move(registerFeature));
}

Server::World& ServerTest::world() {
    if (_world) return *_world;
    _world = std::make_unique<Server::World>(options, [this](Server::Features& features) {
        Server::RegisterAllFeatures(features);
        // The list is kept, so a restarted server gets the same extra features and recorders go on
        // collecting.
        for (const auto& registerFeature : _extraFeatures) registerFeature(features);
    });
    return *_world;
}

const Server::Account& ServerTest::account() {
    if (!_client) SignIn(_name);
    const Server::Account* found = world().FindAccount(_name);
    if (!found) throw std::runtime_error("the account could not be made");
    return *found;
}

Server::Client& ServerTest::Connect() {
    // The world lets go of the old client before it is destroyed by the assignment below.
    if (_client) world().Leave(*_client);
    _client = std::make_unique<Server::Client>();
    return *_client;
}

Answers ServerTest::TakeAnswers() {
    return Answers(_client ? std::exchange(_client->outgoing, {}) : std::vector<std::string>());
}

Answers ServerTest::SignIn(const std::string& name) {
    // Remembered for the sign-ins that other calls make on their own.
    _name = name;
    login::C2SLogin request;
    request.set_account(name);
    request.set_token(world().tokens().Issue(name));
    world().Receive(Connect(), request);
    const Answers answers = TakeAnswers();
    // Throws if no login answer came; otherwise keeps the key that `Reconnect` presents.
    _reconnectKey = answers.Last<login::S2CLogin>().session();
    return answers;
}

Answers ServerTest::Reconnect() {
    if (!_client) SignIn(_name);
    login::C2SReconnect request;
    request.set_account(_name);
    request.set_session(_reconnectKey);
    world().Receive(Connect(), request);
    return TakeAnswers();
}

Answers ServerTest::Restart() {
    _world.reset();
    // Dropped as well, so that signing in does not ask the new world to part with a client it
    // never knew.
    _client.reset();
    return SignIn(_name);
}

Answers ServerTest::PassTime(int64_t seconds) {
    // Signs in before the clock moves, so the player is present for what happens in between.
    if (!_client) SignIn(_name);
    now += seconds;
    // One tick covers the whole jump, however long it is.
    world().Tick();
    return TakeAnswers();
}

Answers ServerTest::Send(const Message& request) {
    if (!_client) SignIn(_name);
    const int refusals = world().refusals();
    world().Receive(*_client, request);
    // The counter covers the server's whole life, so only its growth during this request tells of
    // a refusal.
    _refused = world().refusals() > refusals;
    return TakeAnswers();
}

Answers ServerTest::Arrange(const Server::Features::Hook& change) {
    if (!_client) SignIn(_name);
    world().Arrange(_name, change);
    return TakeAnswers();
}

void ServerTest::SetBalance(Server::Currency currency, int amount) {
    Arrange([&](Server::Session& session) { Server::SetBalance(session, currency, amount); });
}
