#pragma once
// A KeyGrabber double for tests: it records every grab and ungrab, keeps the live grabs, lets a
// test press a key (delivering to the grabs of that key as the desktop would) and can be told
// that another program holds a combination.
#include "platform/KeyGrabber.h"
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace quarlo;

class RecordingKeyGrabber final : public KeyGrabber {
public:
    struct Grab {
        int evdevCode = 0;
        std::uint64_t modifierFlags = 0;
        bool operator==(const Grab &) const = default;
        auto operator<=>(const Grab &) const = default;
    };

    bool isAvailable() const override { return true; }

    Result grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) override {
        const Grab wanted{evdevCode, modifierFlags};
        grabCalls.push_back(wanted);
        if (heldElsewhere.contains(wanted))
            return {std::nullopt, Failure::HeldByOtherProgram};
        const Token token = nextToken++;
        live.emplace(token, std::make_pair(wanted, std::move(callback)));
        return {token, Failure::None};
    }

    void ungrab(Token token) override {
        ungrabCalls.push_back(token);
        live.erase(token);
    }

    // A press as the desktop delivers it: only grabs of that key see it.
    void press(int evdevCode, std::uint64_t modifierFlags) {
        std::vector<Callback> callbacks;
        for (const auto &[token, entry] : live) {
            if (entry.first.evdevCode == evdevCode)
                callbacks.push_back(entry.second);
        }
        for (const Callback &callback : callbacks)
            callback(KeyPress{evdevCode, modifierFlags});
    }

    std::vector<Grab> liveGrabs() const {
        std::vector<Grab> grabs;
        for (const auto &[token, entry] : live)
            grabs.push_back(entry.first);
        return grabs;
    }

    std::set<Grab> heldElsewhere;
    std::vector<Grab> grabCalls;
    std::vector<Token> ungrabCalls;

private:
    std::map<Token, std::pair<Grab, Callback>> live;
    Token nextToken = 1;
};
