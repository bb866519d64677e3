// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include <sys/xattr.h>

namespace kelvoran {

// Access control lists as Linux keeps them, in a file's extended attribute
// system.posix_acl_access: a version, then one entry for each class of user, sorted by
// their tags, with their read (4), write (2) and execute (1) bits.
inline const std::string AccessListName = "system.posix_acl_access";
inline const std::string DefaultListName = "system.posix_acl_default";

enum AccessTag : std::uint16_t {
    OwnerEntry = 0x01,
    UserEntry = 0x02, // a user named by Id
    GroupEntry = 0x04,
    NamedGroupEntry = 0x08,
    MaskEntry = 0x10, // the most any named user and the group get
    OthersEntry = 0x20,
};

struct AccessEntry {
    AccessTag Tag;
    std::uint16_t Permissions;
    std::uint32_t Id = UINT32_MAX; // none but for named users and groups
};

inline std::string AccessList(std::initializer_list<AccessEntry> entries) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        }
    };
    put(2, 4);
    for (const AccessEntry& entry : entries) {
        put(entry.Tag, 2);
        put(entry.Permissions, 2);
        put(entry.Id, 4);
    }
    return bytes;
}

// The value of a file's attribute, or nothing when it has none of that name.
inline std::optional<std::string> AttributeOf(const std::filesystem::path& path,
                                              const std::string& name) {
    const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) {
        return std::nullopt;
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
    if (got < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(got));
    return value;
}

// 0, or the errno value of the failure.
inline int SetAttributeOf(const std::filesystem::path& path, const std::string& name,
                          const std::string& value) {
    return ::lsetxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0 ? 0 : errno;
}

} // namespace kelvoran
