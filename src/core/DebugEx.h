#pragma once
// Development logging and debug drawing. DebugEx exists only in builds with
// the "DEBUG" or editor switch (here: DEBUG, TARVO_EDITOR, or any build without
// NDEBUG). Call it through the DEBUGEX_* macros: in other builds they vanish
// with their arguments, which are never evaluated.

#if defined(DEBUG) || defined(TARVO_EDITOR) || !defined(NDEBUG)
#define TARVO_DEBUGEX_ENABLED 1
#else
#define TARVO_DEBUGEX_ENABLED 0
#endif

#if TARVO_DEBUGEX_ENABLED

#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarvo::Util {

class DebugEx {
public:
    static constexpr const char* STR_CHECK = "TARVO_EDITOR";
    static constexpr const char* SUB_CHECK = "DEBUG";
    static constexpr const char* RED = "red";
    static constexpr const char* GREEN = "green";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* PURPLE = "purple";

    // Where debug lines go (the renderer's immediate lines attach here);
    // without a sink a line is written to the debug log.
    using LineSink = std::function<void(const glm::vec3&, const glm::vec3&, const glm::vec4&, float, bool)>;
    static void SetLineSink(LineSink sink);

    static void Log(std::string_view message, std::string_view color = GREEN);
    static void LogWarning(std::string_view message, std::string_view color = YELLOW);
    static void LogError(std::string_view message, std::string_view color = RED);
    // With a context object: any object with a name() (its name prefixes the
    // entry); `message` may be any printable object.
    template <typename M, typename Ctx>
        requires(!std::is_convertible_v<const Ctx&, std::string_view>)
    static void Log(const M& message, const Ctx& context, std::string_view color = GREEN) {
        Log(std::string_view(withContext(message, context)), color);
    }
    template <typename M, typename Ctx>
        requires(!std::is_convertible_v<const Ctx&, std::string_view>)
    static void LogWarning(const M& message, const Ctx& context, std::string_view color = YELLOW) {
        LogWarning(std::string_view(withContext(message, context)), color);
    }
    template <typename M, typename Ctx>
        requires(!std::is_convertible_v<const Ctx&, std::string_view>)
    static void LogError(const M& message, const Ctx& context, std::string_view color = RED) {
        LogError(std::string_view(withContext(message, context)), color);
    }
    static void LogException(const std::exception& message);
    template <typename Ctx>
    static void LogException(const std::exception& message, const Ctx& context) {
        LogError(std::string_view(withContext(std::string("exception: ") + message.what(), context)), RED);
    }
    // Pauses the editor; there is none, so it only notes the request.
    static void Break();

    static void DrawLine(const glm::vec3& start, const glm::vec3& end);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float duration);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float duration,
                         bool depthTest);

    // "<color={color}>{message}</color>"
    static std::string format(std::string_view message, std::string_view color);

private:
    template <typename M, typename Ctx>
    static std::string withContext(const M& message, const Ctx& context) {
        std::ostringstream s;
        if constexpr (requires { context.name(); })
            s << '[' << context.name() << "] ";
        else if constexpr (requires { context->name(); })
            s << '[' << (context ? std::string(context->name()) : std::string("none")) << "] ";
        s << message;
        return s.str();
    }
};

}  // namespace Tarvo::Util

#define DEBUGEX_LOG(...) ::Tarvo::Util::DebugEx::Log(__VA_ARGS__)
#define DEBUGEX_LOGWARNING(...) ::Tarvo::Util::DebugEx::LogWarning(__VA_ARGS__)
#define DEBUGEX_LOGERROR(...) ::Tarvo::Util::DebugEx::LogError(__VA_ARGS__)
#define DEBUGEX_LOGEXCEPTION(...) ::Tarvo::Util::DebugEx::LogException(__VA_ARGS__)
#define DEBUGEX_BREAK() ::Tarvo::Util::DebugEx::Break()
#define DEBUGEX_DRAWLINE(...) ::Tarvo::Util::DebugEx::DrawLine(__VA_ARGS__)

#else

#define DEBUGEX_LOG(...) ((void)0)
#define DEBUGEX_LOGWARNING(...) ((void)0)
#define DEBUGEX_LOGERROR(...) ((void)0)
#define DEBUGEX_LOGEXCEPTION(...) ((void)0)
#define DEBUGEX_BREAK() ((void)0)
#define DEBUGEX_DRAWLINE(...) ((void)0)

#endif
