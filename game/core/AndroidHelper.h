// Calls into the phone platform by class and method name. Where there is no platform, every call does nothing.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

using AndroidArguments = std::vector<std::string>;

// An object or a class of the platform; the methods of a class are its static ones.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;
    virtual std::any Call(const std::string& methodName, const AndroidArguments& args) = 0;
};
using AndroidObjectPtr = std::shared_ptr<AndroidObject>;

// What a build for the phone implements. Each function gives null when the platform cannot provide the thing.
class AndroidPlatform {
public:
    virtual ~AndroidPlatform() = default;
    virtual AndroidObjectPtr currentActivity() = 0;
    virtual AndroidObjectPtr MainActivity() { return nullptr; }
    virtual AndroidObjectPtr GetClass(const std::string& /*className*/) { return nullptr; }
    virtual AndroidObjectPtr NewObject(const std::string& /*className*/, const AndroidArguments&) { return nullptr; }
};

// A call with a result type gives that type's empty value when nobody answers.
class AndroidHelper {
public:
    // Null is the desktop.
    static void SetPlatform(std::shared_ptr<AndroidPlatform> platform) { _platform = std::move(platform); }

    static AndroidObjectPtr currentActivity() { return _platform ? _platform->currentActivity() : nullptr; }
    static AndroidObjectPtr MainActivity() { return _platform ? _platform->MainActivity() : nullptr; }
    static AndroidObjectPtr GetClass(const std::string& className) {
        return _platform ? _platform->GetClass(className) : nullptr;
    }
    static AndroidObjectPtr NewObject(const std::string& className, const AndroidArguments& args = {}) {
        return _platform ? _platform->NewObject(className, args) : nullptr;
    }

    template <class T = void>
    static T Call(const std::string& methodName, const AndroidArguments& args = {}) {
        return Invoke<T>(currentActivity(), methodName, args);
    }
    template <class T = void>
    static T CallStatic(const std::string& methodName, const AndroidArguments& args = {}) {
        return Invoke<T>(MainActivity(), methodName, args);
    }
    template <class T = void>
    static T CallClass(const std::string& className, const std::string& methodName, const AndroidArguments& args = {}) {
        return Invoke<T>(NewObject(className), methodName, args);
    }
    template <class T = void>
    static T CallClassStatic(const std::string& className, const std::string& methodName,
                             const AndroidArguments& args = {}) {
        return Invoke<T>(GetClass(className), methodName, args);
    }

private:
    template <class T>
    static T Invoke(const AndroidObjectPtr& target, const std::string& methodName, const AndroidArguments& args) {
        const std::any result = target ? target->Call(methodName, args) : std::any();
        if constexpr (!std::is_void_v<T>) {
            const T* value = std::any_cast<T>(&result);
            return value ? *value : T();
        }
    }

    static inline std::shared_ptr<AndroidPlatform> _platform;
};
