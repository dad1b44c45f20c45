#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace TestSupport {

// Makes a folder unwritable for this thread while it lives: the folder loses its write
// bits, and a thread running as root drops the capabilities that would bypass them
// (kept in the permitted set and raised again at the end).
class UnwritableDir {
public:
    explicit UnwritableDir(std::filesystem::path dir) : m_Dir(std::move(dir)) {
        m_Mode = std::filesystem::status(m_Dir).permissions();
        std::filesystem::permissions(m_Dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        if (::geteuid() == 0) m_Dropped = SetEffective(false);
    }
    ~UnwritableDir() {
        if (m_Dropped) SetEffective(true);
        std::error_code ec;
        std::filesystem::permissions(m_Dir, m_Mode, ec);
    }
    UnwritableDir(const UnwritableDir&) = delete;
    UnwritableDir& operator=(const UnwritableDir&) = delete;

private:
    static bool SetEffective(bool raise) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        if (raise)
            data[0].effective |= bits & data[0].permitted;
        else
            data[0].effective &= ~bits;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    std::filesystem::path m_Dir;
    std::filesystem::perms m_Mode{};
    bool m_Dropped = false;
};

} // namespace TestSupport
