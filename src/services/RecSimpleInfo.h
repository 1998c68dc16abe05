#pragma once
// One entry of the recordings list: what is shown for a recording file, its
// full path and the challenge it was played on. Built from the file's name
// ("<UTC ticks>#<challenge id>.so").

#include <cstdint>
#include <string>

class RecSimpleInfo {
public:
    RecSimpleInfo() = default;
    // The shown name is the recording moment in UTC+8 ("yyyy-MM-dd HH:mm:ss")
    // when the part before "#" is a tick count inside the calendar, else that
    // part unchanged; the challenge is the part after "#", 0 when it is
    // missing or not a number.
    explicit RecSimpleInfo(const std::string& FullPath);

    std::string name;
    std::string file_name;
    std::int32_t field_ID = 0;
};
