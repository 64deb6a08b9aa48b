// A fixture that talks to the local server without sockets, as one signed-in player.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Economy.h"
#include "server/core/World.h"
#include "tests/support/LogCapture.h"

// The messages that the server sent, in order.
class Answers {
public:
    Answers() = default;
    explicit Answers(const std::vector<std::string>& frames);

    template <class Answer>
    std::vector<Answer> All() const {
        std::vector<Answer> found;
        for (const auto& message : messages)
            if (message->GetDescriptor() == Answer::descriptor()) found.push_back(static_cast<const Answer&>(*message));
        return found;
    }
    template <class Answer>
    bool Has() const {
        return !All<Answer>().empty();
    }
    // Throws when there is none.
    template <class Answer>
    Answer Last() const {
        const std::vector<Answer> found = All<Answer>();
        if (found.empty()) throw std::runtime_error("the server sent no " + Answer::descriptor()->name());
        return found.back();
    }
    // "S2CLogin", "S2CServerTime", ...
    std::vector<std::string> Names() const;
    bool empty() const { return messages.empty(); }

    std::vector<std::shared_ptr<const Message>> messages;
};

// A message written in protobuf's text form: Make<player::C2SUnlockHero>("buildingId: 101").
void ParseText(const std::string& text, Message& message);
template <class Message>
Message Make(const std::string& text = {}) {
    Message message;
    ParseText(text, message);
    return message;
}

// The shipped tables are loaded, the tutorial is off, the seed is fixed and the clock stands at a local noon.
// An error line in the log fails the test unless it is taken: log.Take("...").
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    // Logs in on a new connection, which replaces the fixture's current one. Send and Arrange do it when it is needed.
    Answers SignIn(const std::string& name = "tester");
    // Cuts the connection and resumes it.
    Answers Reconnect();
    // Stops the server, starts it on the same database and signs in again.
    Answers Restart();
    // Gives what the server pushed on its own, at midnight for instance.
    Answers PassTime(int64_t seconds);

    Answers Send(const Message& request);
    template <class Request>
    Answers Send(const std::string& text = {}) {
        return Send(Make<Request>(text));
    }
    // Whether the server refused the last request.
    bool WasRefused() const { return _refused; }

    // Changes the player's account, or calls a feature's functions, in a transaction.
    Answers Arrange(const Server::Features::Hook& change);
    void SetBalance(Server::Currency currency, int amount);

    template <class Section>
    Section Read() {
        return account().Read<Section>();
    }
    player::PlayerInfo Info() { return Read<player::PlayerInfo>(); }

    // Collects the events of that type. Call it before the server starts, which it does on first use.
    template <class Event>
    std::shared_ptr<std::vector<Event>> Record() {
        auto events = std::make_shared<std::vector<Event>>();
        AddFeature([events](Server::Features& features) {
            features.OnEvent<Event>([events](Server::Session&, const Event& event) { events->push_back(event); });
        });
        return events;
    }
    void AddFeature(std::function<void(Server::Features&)> registerFeature);

    Server::World& world();
    const Server::Account& account();

    LogCapture log;
    Server::Options options;  // read when the server starts
    int64_t now;

private:
    Server::Client& Connect();
    Answers TakeAnswers();

    std::vector<std::function<void(Server::Features&)>> _extraFeatures;
    std::unique_ptr<Server::World> _world;
    std::unique_ptr<Server::Client> _client;
    std::string _name = "tester";
    std::string _reconnectKey;
    bool _refused = false;
};
