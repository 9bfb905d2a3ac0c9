// Which mount a file or folder belongs to, and removing a tree without
// crossing into another mount. A bind mount of a folder of the same file
// system has the same device number, so both the device and the mount id
// are compared.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct MountOf {
    std::uint64_t device = 0;
    std::uint64_t mountId = 0; // 0 where the kernel does not report it

    bool operator==(const MountOf&) const = default;
};

// The mount of `path` itself, not of what a link there names; none when it
// cannot be examined.
std::optional<MountOf> MountOfPath(const std::filesystem::path& path);

// Removes `path` and everything below it that lies on the mount of `path`.
// A mount point below it is left exactly as it is, with the folders that
// lead to it. Failures are ignored: what could not be removed stays.
void RemoveTreeOnItsMount(const std::filesystem::path& path);
