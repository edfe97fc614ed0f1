#pragma once
// Waiting on the user-interface thread without freezing it: the messages posted meanwhile are delivered
// while the wait lasts, so the notification that ends it can arrive. The wait is bounded, so a party that
// never answers cannot hold a dialog.

#include <chrono>
#include <functional>

enum class WaitResult { Signalled, TimedOut };

inline constexpr std::chrono::milliseconds kDefaultWaitLimit{10000};

// Pumps posted messages until signalled() answers true or the limit has passed.
[[nodiscard]] WaitResult WaitWithMessageLoop(const std::function<bool()>& signalled,
                                             std::chrono::milliseconds limit = kDefaultWaitLimit);
