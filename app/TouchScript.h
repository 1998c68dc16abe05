#pragma once
// A test-only touch script: the commands a scripted run plays through the
// same input path a finger takes (engine::Input's injected touches).
//
// One command per line; "#" starts a comment. Times are game seconds after
// the previous wait or tap; positions are screen fractions, origin bottom-left.
//   wait scene NAME | wait object NAME | wait component TYPE | wait challenge N | wait shooter
//   tap object NAME | tap challenge N
//   down T X Y | move T X Y | up T X Y | drag T0 T1 X0 Y0 X1 Y1
//   shot FILE | quit

#include <optional>
#include <string>
#include <vector>

namespace app {

struct TouchCommand {
    enum class Kind {
        WaitScene,
        WaitObject,
        WaitComponent,
        WaitChallenge,
        WaitShooter,
        TapObject,
        TapChallenge,
        Down,
        Move,
        Up,
        Drag,
        Shot,
        Key,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    std::string name; // scene, object, component type or file
    int number = 0;   // challenge
    float t0 = 0.0f, t1 = 0.0f;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    // What a wait waits for, as error lines name it ("object Login").
    std::string describe() const;
};

struct TouchScript {
    std::string file;
    std::vector<TouchCommand> commands;

    // The script, or an error "touch script <file>:<line>: <reason>" in `error`.
    static std::optional<TouchScript> parse(const std::string& text, const std::string& file,
                                            std::string& error);
    static std::optional<TouchScript> load(const std::string& file, std::string& error);
};

} // namespace app
