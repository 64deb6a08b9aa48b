// From bytes in to handler called, beside the bare protobuf parse of the same bodies.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/core/NetworkManager.h"
#include "protocol/battle.pb.h"

namespace {

constexpr int kFrames = 2000;
constexpr size_t kSegmentBytes = 1448;  // what one TCP segment carries, so frames are split as they are on a network

// Batches from a single change to a whole turn.
battle::S2CBattleEvent MakeBatch(int number) {
    battle::S2CBattleEvent batch;
    for (int index = 0; index <= number % 12; ++index) {
        battle::BattleEvent& event = *batch.add_evts();
        event.set_type(1 + (number + index) % 40);
        event.set_intparam(index % 2);
        if (index % 3 == 2) {
            event.mutable_handcard()->set_cardid(100'000 + number % 300);
            event.mutable_handcard()->set_guid(number);
        } else {
            for (const int value : {index % 2, number % 50, 101}) event.add_intarrayparam(value);
        }
    }
    return batch;
}

double SecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReceivePath(benchmark::State& state) {
    std::vector<std::string> bodies;
    std::string stream;
    for (int number = 0; number < kFrames; ++number) {
        bodies.push_back(MakeBatch(number).SerializeAsString());
        Frame::Append(MakeBatch(number), stream);
    }

    int64_t eventsParsed = 0, eventsHandled = 0;
    auto& network = Node::Create("Managers").Add<NetworkManager>();
    network.RegisterMessageHandler<battle::S2CBattleEvent>(
        &network, [&](const battle::S2CBattleEvent& batch) { eventsHandled += batch.evts_size(); });
    FrameSplitter splitter;
    const FrameSplitter::Sink sink = [&](std::string_view body) { network.OnReceive(body); };

    const auto parse = [&] {
        for (const std::string& body : bodies) {
            battle::S2CBattleEvent batch;
            batch.ParseFromString(body);
            eventsParsed += batch.evts_size();
        }
    };
    const auto receive = [&] {
        for (size_t at = 0; at < stream.size(); at += kSegmentBytes) {
            splitter.Feed(std::string_view(stream).substr(at, kSegmentBytes), sink);
            network.DispatchQueue();
        }
    };

    // The best round of each, taken in turns, so that other work on the machine weighs on neither.
    double parseTime = INFINITY, receiveTime = INFINITY;
    for (auto _ : state) {
        parseTime = std::min(parseTime, SecondsFor(parse));
        receiveTime = std::min(receiveTime, SecondsFor(receive));
    }
    if (eventsHandled != eventsParsed) state.SkipWithError("events were lost");
    state.counters["parse_ns_per_frame"] = parseTime * 1e9 / kFrames;
    state.counters["receive_ns_per_frame"] = receiveTime * 1e9 / kFrames;
    state.counters["times_bare_parse"] = receiveTime / parseTime;
    Scene::inst().Clear();
}
BENCHMARK(ReceivePath)->Unit(benchmark::kMillisecond);

}  // namespace
