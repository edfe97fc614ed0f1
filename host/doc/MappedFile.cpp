/*
 * Maps a file for reading and keeps a process-wide table of live mappings, so that a SIGBUS raised
 * inside one of them ends the process with a message prepared beforehand. Map takes a table slot,
 * maps the file, installs the handler and then publishes the address; the destructor withdraws the
 * address, unmaps and frees the slot. The handler and the owners share the table without a lock,
 * so the order of the atomic stores matters.
 */
#include "host/doc/MappedFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace tp::doc {
namespace {

// What the SIGBUS handler knows of one live mapping. The handler may run at
// any moment, so it reads only these atomics and the message written before
// the mapping was published.
struct GuardedRange {
    std::atomic<bool> taken{false};
    std::atomic<const char*> begin{nullptr};
    std::atomic<std::size_t> size{0};
    char message[PATH_MAX + 256] = {};
    std::size_t messageSize = 0;
};

// A seventeenth mapping alive at the same time finds no slot, and Map then fails with EMFILE.
constexpr int kRanges = 16;
GuardedRange g_ranges[kRanges];

void OnBusError(int, siginfo_t* info, void*) {
    const auto* address = static_cast<const char*>(info->si_addr);
    for (GuardedRange& range : g_ranges) {
        const char* begin = range.begin.load(std::memory_order_acquire);
        if (begin && address >= begin && address < begin + range.size.load(std::memory_order_relaxed)) {
            // Nothing else is safe here: the message was written beforehand.
            [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, range.message, range.messageSize);
            ::_exit(EXIT_FAILURE);
        }
    }
    // Not a mapped page: the fault happens again with the default action.
    ::signal(SIGBUS, SIG_DFL);
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, nullptr);
    });
}

int TakeRange(const std::filesystem::path& path) {
    for (int slot = 0; slot < kRanges; ++slot) {
        // A failed exchange writes the current value into expected, so it must start as false for
        // each slot.
        bool expected = false;
        if (!g_ranges[slot].taken.compare_exchange_strong(expected, true))
            continue;
        GuardedRange& range = g_ranges[slot];
        const int length =
            std::snprintf(range.message, sizeof range.message,
                          "%s: Cannot read \"%s\": another program shortened the file while it "
                          "was being read; nothing was saved.\n",
                          program_invocation_short_name, path.c_str());
        // snprintf returns the length the full text needs, so a cut message is capped at the
        // buffer less its terminating null; an error gives 0.
        range.messageSize =
            length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof range.message - 1);
        return slot;
    }
    return -1;
}

} // namespace

std::shared_ptr<const MappedFile> MappedFile::Map(int fd, std::size_t size,
                                                  const std::filesystem::path& path) {
    if (size == 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int slot = TakeRange(path);
    if (slot < 0) {
        errno = EMFILE;
        return nullptr;
    }
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data == MAP_FAILED) {
        const int error = errno;
        g_ranges[slot].taken.store(false);
        errno = error;
        return nullptr;
    }
    InstallHandler();
    GuardedRange& range = g_ranges[slot];
    range.size.store(size, std::memory_order_relaxed);
    // Stored last, with release: a handler that sees begin also sees the size and the message
    // written before it.
    range.begin.store(static_cast<const char*>(data), std::memory_order_release);
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const char*>(data), size, slot));
}

MappedFile::~MappedFile() {
    GuardedRange& range = g_ranges[m_slot];
    // Withdrawn before unmapping, because the system may hand the same addresses to something
    // else. The slot is freed last, so a new owner's begin cannot be overwritten here.
    range.begin.store(nullptr, std::memory_order_release);
    ::munmap(const_cast<char*>(m_data), m_size);
    range.taken.store(false, std::memory_order_release);
}

} // namespace tp::doc
