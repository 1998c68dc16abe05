#pragma once
// The device's own identity: a GUID kept as text in "id.bin" under the
// persistent root, made on first use. The identity is the MD5 of the file's
// text as 32 lower-case hex digits (never the GUID itself), kept for the run.
// An empty file counts as absent; the file is written atomically. When the
// file cannot be read or written the identity of a fresh GUID is kept in
// memory for the run (logged once), so start-up goes on.

#include <string>

class UniqueGUID {
public:
    static constexpr const char* kFileName = "id.bin";

    static UniqueGUID* getInstance();
    // An identity kept in the file at path (tests; the game's is the persistent "id.bin").
    explicit UniqueGUID(std::string path);

    std::string getUniqueIdetify();
    bool isExist() const;

    // A new random GUID in its 36-character lower-case form.
    static std::string NewGuid();
    // Forgets the single instance (tests).
    static void resetForTests();

    const std::string UNIQUE_PATH;
    std::string unique;
};
