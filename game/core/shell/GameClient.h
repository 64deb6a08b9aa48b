// The whole client from launch to exit, without its window: whoever owns it hands in time and input.
#pragma once

#include <memory>
#include <string>

#include "game/core/AndroidHelper.h"
#include "platform/base/Object.h"

class Node;

struct LaunchSettings {
    std::string loginServer;  // "host:port"; empty keeps the built-in one
    std::string language = "en";
    bool enableGuide = true;
    bool enableGM = false;
    bool enableTestBench = false;
    bool enableLog = true;
    std::shared_ptr<AndroidPlatform> platform;  // null on the desktop
};

// One exists at a time, and it leaves nothing behind for the next. Configure the Application first.
class GameClient {
public:
    // Returns with the login screen open. Throws when the assets are missing.
    explicit GameClient(const LaunchSettings& settings);
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    ~GameClient();

private:
    void CreateManagers(const LaunchSettings& settings);

    std::string _builtInServer;
    Handle<Node> _managers;
};
