// The real velmora-server, killed without warning in the middle of play: what it answered must be there after a
// restart.
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/storage/Application.h"
#include "protocol/Frame.h"
#include "protocol/adventure.pb.h"
#include "protocol/login.pb.h"
#include "protocol/system.pb.h"
#include "server/core/Calendar.h"
#include "tests/robustness/MessageForger.h"
#include "tests/support/SensiblePlayer.h"
#include "tests/support/ServerTest.h"
#include "tests/support/ShippedTables.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 60s;
constexpr int kRounds = 10;
constexpr int kMostRequestsInARound = 150;
constexpr int kFirstArea = 101;
// A day in the middle of a month, far from any change of the clocks.
constexpr int64_t kTwelfthOfJune2024 = 1'718'193'600;

// velmora-server as a child process, whose output goes to a file so that it never waits for a reader.
class ServerProcess {
public:
    // Each start appends to the log, and only what it appended is read. The server's clock starts at `now`.
    ServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& logFile, int64_t now) {
        const auto logged = static_cast<std::streamoff>(exists(logFile) ? file_size(logFile) : 0);
        const std::string program = Application::ProgramFolder() / "velmora-server";
        std::vector<std::string> words{program,        "--port",           "0",
                                       "--data-dir",   dataDir.string(),   "--no-tutorial",
                                       "--clock-from", std::to_string(now)};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error) throw std::runtime_error("cannot start " + program);

        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            std::ifstream file(logFile);
            file.seekg(logged);
            const std::string output{std::istreambuf_iterator<char>(file), {}};
            static const std::string kListening = "listening on 127.0.0.1:";
            if (const size_t at = output.find(kListening); at != std::string::npos) {
                _port = std::stoi(output.substr(at + kListening.size()));
                return;
            }
            if (waitpid(_process, nullptr, WNOHANG) != 0) throw std::runtime_error("the server ended:\n" + output);
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server did not listen");
            std::this_thread::sleep_for(20ms);
        }
    }
    ~ServerProcess() {
        if (_process) Kill();
    }

    // SIGKILL: no destructor, no orderly close of the database. True when the signal, not an exit, ended it.
    bool Kill() {
        kill(_process, SIGKILL);
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    int loginPort() const { return _port; }

private:
    pid_t _process = 0;
    int _port = 0;
};

// One player's TCP connection, signed in over HTTP first as the game does.
class Connection {
public:
    Connection(int loginPort, const std::string& account) {
        httplib::Client http("127.0.0.1", loginPort);
        const auto reply = http.Post("/login", httplib::Params{{"account", account}});
        if (!reply || reply->status != 200) throw std::runtime_error("the login over HTTP failed");
        const auto json = nlohmann::json::parse(reply->body);
        const std::string address = json["Servers"][0]["TCPAddr"];

        _socket = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in to{
            AF_INET, htons(std::stoi(address.substr(address.find(':') + 1))), {htonl(INADDR_LOOPBACK)}};
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
            throw std::runtime_error("cannot connect to " + address);
        login::C2SLogin request;
        request.set_account(account);
        request.set_token(json["Token"].get<std::string>());
        login = Ask(request);
    }
    ~Connection() { close(_socket); }

    void Write(std::string_view bytes) {
        if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("the server hung up");
    }
    // Sends the request and a heartbeat, and gives what came before the heartbeat's answer: as the server serves a
    // connection's requests in turn, the request has then been served, and any change of it committed. Only a login
    // and a heartbeat send the time, but for the first request of a day.
    Answers Ask(const Message& request) {
        Write(Frame::Encode(request) + Frame::Encode(player::C2SHeartbeat()));
        int times = request.GetDescriptor() == login::C2SLogin::descriptor() ? 2 : 1;
        Answers answers;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (times > 0) {
            while (times > 0 && !_received.empty()) {
                answers.messages.push_back(_received.front());
                _received.pop_front();
                times -= answers.messages.back()->GetDescriptor() == system_::S2CServerTime::descriptor();
            }
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer");
            if (times > 0) Receive();
        }
        answers.messages.pop_back();
        return answers;
    }

    Answers login;

private:
    void Receive() {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        if (poll(&waiting, 1, 100) <= 0) return;
        char bytes[65536];
        const ssize_t length = recv(_socket, bytes, sizeof bytes, 0);
        if (length <= 0) throw std::runtime_error("the server hung up");
        _splitter.Feed({bytes, static_cast<size_t>(length)},
                       [&](std::string_view body) { _received.push_back(Frame::Decode(body).message); });
    }

    int _socket = -1;
    FrameSplitter _splitter;
    std::deque<std::shared_ptr<const Message>> _received;
};

// What a login shows of the account, but for the reconnect key, the clock and the seconds online today: the heartbeat
// after a login counts those without saying so.
std::vector<std::string> StateIn(const Answers& login) {
    std::vector<std::string> state;
    for (const auto& message : login.messages) {
        const auto* type = message->GetDescriptor();
        if (type == login::S2CLogin::descriptor() || type == system_::S2CServerTime::descriptor()) continue;
        std::unique_ptr<Message> shown(message->New());
        shown->CopyFrom(*message);
        if (auto* info = dynamic_cast<player::S2CPlayerInfo*>(shown.get()))
            info->mutable_info()->mutable_logininfo()->clear_dayonlinetime();
        state.push_back(type->name() + " " + shown->ShortDebugString());
    }
    return state;
}

int SecondsOnline(const Answers& login) {
    return login.Last<player::S2CPlayerInfo>().info().logininfo().dayonlinetime();
}

bool HasErrorLine(const std::filesystem::path& logFile) {
    std::ifstream file(logFile);
    for (std::string line; std::getline(file, line);)
        if (line.find(" error ") != std::string::npos) return true;
    return false;
}

class KilledServer : public testing::TestWithParam<unsigned> {
protected:
    KilledServer() { LoadShippedTables(); }

    void Start() {
        server.reset();
        server = std::make_unique<ServerProcess>(data / "accounts", logFile, ServerTime());
        SignIn();
    }
    Answers SignIn() {
        player.reset();
        player = std::make_unique<Connection>(server->loginPort(), "ann");
        run.reset();
        Learn(player->login);
        return player->login;
    }
    void Learn(const Answers& answers) {
        for (const auto& answer : answers.messages) {
            forger.Learn(*answer);
            if (const auto* info = dynamic_cast<const player::S2CPlayerInfo*>(answer.get()))
                heroes.assign(info->info().heroes().begin(), info->info().heroes().end());
            // The answers that show the run carry it as their "info".
            const auto* field = answer->GetDescriptor()->FindFieldByName("info");
            if (field && field->message_type() == adventure::AdventureInfo::descriptor() &&
                answer->GetReflection()->HasField(*answer, field))
                run = static_cast<const adventure::AdventureInfo&>(answer->GetReflection()->GetMessage(*answer, field));
        }
    }

    // A local noon when the test began, which runs on with the real clock across restarts: a run never meets a
    // midnight, whenever it is started.
    int64_t ServerTime() const {
        const auto elapsed = std::chrono::steady_clock::now() - _begun;
        return Server::StartOfDay(kTwelfthOfJune2024) + Server::kDay / 2 +
               std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    }

    // A run is played with sensible moves, but for its battles; the rest is made up by the forger.
    std::unique_ptr<Message> NextRequest() {
        const bool onTheMap = run && run->curbattlecellguid() == 0 && !run->waitforresume() && !run->ispause();
        moving = onTheMap && random() % 4 != 0;
        if (moving) try {
                return RequestFor(SensibleMove(*run));
            } catch (const std::exception&) {
                run.reset();
                moving = false;
            }
        if (run && random() % 8 == 0) return std::make_unique<adventure::C2SGiveUpAdventure>();
        if (!run && !heroes.empty() && random() % 4 == 0) {
            auto enter = std::make_unique<adventure::C2SEnterAdventure>();
            enter->set_id(kFirstArea);
            enter->set_heroid(heroes[random() % heroes.size()].id());
            return enter;
        }
        return forger.Forge();
    }

    const std::chrono::steady_clock::time_point _begun = std::chrono::steady_clock::now();
    const TempFolder data;
    const std::filesystem::path logFile = data / "server.log";
    std::mt19937 random{GetParam()};
    MessageForger forger{GetParam(), "C2S", {"C2SLogin", "C2SReconnect", "C2SHeartbeat"}};
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<Connection> player;
    std::vector<player::PlayerHero> heroes;
    std::optional<adventure::AdventureInfo> run;
    bool moving = false;  // whether the last request was a move on the run's map
};

// Each round plays a seeded number of requests, then a second login reads what the server holds, and the server is
// killed: idle, with half a request arrived, or with a whole one on its way.
TEST_P(KilledServer, KeepsWhatItAnsweredAndComesBackAfterAKillInMidRequest) {
    enum Moment { Idle, HalfARequest, WholeRequest, kMoments };
    Start();
    std::vector<std::string> previous = StateIn(player->login);
    int answered = 0, changedRounds = 0;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int count = 1 + random() % kMostRequestsInARound; count > 0; --count) {
            const auto request = NextRequest();
            const Answers answers = player->Ask(*request);
            if (moving && answers.empty()) run.reset();  // refused: the next login shows the run again
            Learn(answers);
            answered += !answers.empty();
        }
        const Answers heldLogin = SignIn();
        const std::vector<std::string> held = StateIn(heldLogin);
        changedRounds += held != previous;

        const auto moment = static_cast<Moment>(random() % kMoments);
        const std::string frame = Frame::Encode(*forger.Forge());
        if (moment == HalfARequest) player->Write(std::string_view(frame).substr(0, frame.size() / 2));
        if (moment == WholeRequest) player->Write(frame);
        if (moment != Idle) std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ASSERT_TRUE(server->Kill());

        Start();
        previous = StateIn(player->login);
        if (moment == WholeRequest) continue;  // which may or may not have been served
        const std::vector<std::string>& back = previous;
        ASSERT_EQ(back.size(), held.size());
        for (size_t at = 0; at < held.size(); ++at) EXPECT_EQ(back[at], held[at]);
        EXPECT_GE(SecondsOnline(player->login), SecondsOnline(heldLogin));
    }
    EXPECT_GE(changedRounds, kRounds / 2) << "the requests changed too little to prove anything";
    EXPECT_GT(answered, 0);
    EXPECT_FALSE(HasErrorLine(logFile));
}

INSTANTIATE_TEST_SUITE_P(Seed, KilledServer, testing::Values(1, 2));

}  // namespace
