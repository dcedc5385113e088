#pragma once

#include <sys/resource.h>

#include <QScopeGuard>

#include <csignal>

/// No file can be written beyond `size` while the result lives.
[[nodiscard]] inline auto FillDisk(rlim_t size) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{size, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return qScopeGuard([=] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}
