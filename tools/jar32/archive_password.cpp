/*
 * Opens and seals the stored data of a password-protected archive with libsodium. A key is derived
 * from the password and the archive's salt with Argon2id, a known text sealed under that key
 * detects a wrong password, and each file's data is sealed with XChaCha20-Poly1305 using the
 * file's name as associated data. Console answers and derived keys are cached for the run, so a
 * command that opens an archive and then reseals it asks and derives only once. SealStoredData
 * keeps its key in lastSealKey, which ReadBackWritten needs in order to open what was just
 * written.
 */
#include "tools/jar32/archive_password.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

// A known text sealed under the key: opening it tells a wrong password before any
// file is touched.
constexpr std::string_view kCheckText = "CHAPARC key check";

// Called before each use of the cipher; repeated calls do no harm, because sodium_init reports an
// earlier start with a non-negative result.
void StartLibrary() {
    if (sodium_init() < 0) {
        throw JarError(ExitCode::Fatal, "The cipher library cannot start.");
    }
}

// Only reinterprets the characters as the unsigned bytes the library takes; nothing is copied.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// One map for the run, keyed by (password, salt). SealStoredData also reads it to decide whether
// an existing salt can be kept. Nodes of a std::map do not move on later inserts, so the Key
// references handed out stay valid until the program ends.
std::map<std::pair<std::string, std::string>, Key>& DerivedKeys() {
    static std::map<std::pair<std::string, std::string>, Key> derived;
    return derived;
}

// Deriving a key is slow on purpose; a run derives each one once.
const Key& DerivedKey(const std::string& password, const std::string& salt) {
    auto& derived = DerivedKeys();
    const auto known = derived.find({password, salt});
    if (known != derived.end()) {
        return known->second;
    }
    Key key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), Bytes(salt),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // The message names memory as the cause for any nonzero result.
        throw JarError(ExitCode::Fatal, "Not enough memory to derive the key of the password.");
    }
    // emplace returns the node just inserted, so the reference points into the cache and not at
    // the local copy.
    return derived.emplace(std::make_pair(password, salt), key).first->second;
}

// A fresh nonce, then the cipher text with its tag; the name binds the data to its file.
std::string Seal(const Key& key, std::string_view plain, std::string_view name) {
    // Layout: a 24-byte nonce, then the cipher text as long as the plain text, then a 16-byte tag.
    // A 100-byte file is stored as 24 + 100 + 16 = 140 bytes.
    std::string sealed(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + plain.size() +
                           crypto_aead_xchacha20poly1305_ietf_ABYTES,
                       '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A random nonce makes two seals of the same data under the same key differ.
    randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    // The length out-parameter is null because the size is fixed above. Since the name is the
    // additional data, the same bytes stored under another name fail to open.
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr,
                                               Bytes(plain), plain.size(), Bytes(name), name.size(), nullptr,
                                               nonce, key.data());
    return sealed;
}

std::optional<std::string> Unseal(const Key& key, std::string_view sealed, std::string_view name) {
    constexpr std::size_t kOverhead =
        crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // Anything shorter than nonce plus tag (40 bytes) cannot be a seal; checking first keeps the
    // subtraction below from wrapping.
    if (sealed.size() < kOverhead) {
        return std::nullopt;
    }
    // Example: 140 sealed bytes give room for 140 - 40 = 100 plain bytes.
    std::string plain(sealed.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(sealed);
    // Decryption checks the tag over the cipher text and the name. A nonzero result covers a wrong
    // key, changed bytes and a different name alike.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), nullptr, nullptr,
            nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
            sealed.size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, Bytes(name), name.size(), nonce,
            key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

// Asked once a run on the console; what is typed is not shown.
std::string Asked(const char* question) {
    // Cached by question text, so "Password: " is asked at most once a run even when several steps
    // need it.
    static std::map<std::string, std::string> answers;
    if (const auto known = answers.find(question); known != answers.end()) {
        return known->second;
    }
    std::cerr << question << std::flush;
    termios saved{};
    // Echo is switched off only when stdin is a terminal whose settings could be read. Piped input
    // is read unchanged and nothing is restored afterwards.
    const bool console = isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (console) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string answer;
    std::getline(std::cin, answer);
    if (console) {
        // Puts back the saved settings, so the terminal echoes again after the answer.
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    // Ends the prompt line, because the Enter that was typed was not echoed.
    std::cerr << '\n';
    // Drops the carriage return that a CRLF line ending leaves on the answer.
    if (!answer.empty() && answer.back() == '\r') {
        answer.pop_back();
    }
    // An empty answer is cached as well, so it is not asked again.
    return answers.emplace(question, answer).first->second;
}

std::optional<std::string> GivenPassword(const Options& options) {
    // A prompt takes precedence over a password given on the command line. An empty typed answer
    // counts as no password.
    if (options.promptPassword) {
        std::string answer = Asked("Password: ");
        return answer.empty() ? std::nullopt : std::optional<std::string>(std::move(answer));
    }
    return options.password;
}

// The password the archive is written under; none leaves its data as it is.
std::optional<std::string> SealingPassword(const Options& options) {
    switch (options.newPasswordRule) {
        case NewPassword::Remove:
            return std::nullopt;
        case NewPassword::Given:
            return options.newPassword;
        case NewPassword::Prompt: {
            std::string answer = Asked("New password: ");
            if (answer.empty()) {
                throw JarError(ExitCode::BadParameters, "No new password given.");
            }
            return answer;
        }
        case NewPassword::Keep:
            break;
    }
    // Keep seals under the same password that opening uses, asked or given.
    return GivenPassword(options);
}

// The key of the protected archive; throws when the password is missing or wrong.
const Key& OpeningKey(const Request& request, const ArchiveHead& head) {
    const std::optional<std::string> password = GivenPassword(request.options);
    if (!password) {
        throw JarError(ExitCode::BadParameters,
                       "The archive " + request.archive + " is protected by a password: give it with -g.");
    }
    StartLibrary();
    // The salt comes from the archive, so only the password decides whether the check text opens.
    const Key& key = DerivedKey(*password, head.keySalt);
    // The check text is sealed with an empty name. A failed open yields nullopt, which compares
    // unequal to the text, so a wrong key and a damaged check both end here.
    if (Unseal(key, head.keyCheck, {}) != std::string(kCheckText)) {
        throw JarError(ExitCode::CrcError, "Wrong password for the archive " + request.archive + ".");
    }
    return key;
}

void OpenWith(const Key& key, Archive& archive) {
    for (StoredFile& file : archive.files) {
        // Each file is opened in list order and replaced in place. The first failure throws, and
        // files after it stay sealed.
        std::optional<std::string> plain = Unseal(key, file.data, file.name);
        if (!plain) {
            throw JarError(ExitCode::CrcError, "CRC error in " + file.name + ": its sealed data was changed.");
        }
        file.data = std::move(*plain);
    }
}

// Set only by a seal that has a password, and cleared at the start of each seal.
std::optional<Key> lastSealKey;

}  // namespace

void OpenStoredData(const Request& request, Archive& archive) {
    // An archive with no salt counts as unprotected, and no password is asked for it.
    if (!archive.keySalt.empty()) {
        OpenWith(OpeningKey(request, archive), archive);
    }
}

Archive OpenArchive(const Request& request) {
    Archive archive = ReadArchive(request.archive);
    OpenStoredData(request, archive);
    return archive;
}

void SealStoredData(const Request& request, Archive& archive) {
    // Cleared first, so a seal that ends up with no password leaves no old key for ReadBackWritten
    // to use.
    lastSealKey.reset();
    const std::optional<std::string> password = SealingPassword(request.options);
    if (!password) {
        // Clearing both fields is what makes the written archive unprotected.
        archive.keySalt.clear();
        archive.keyCheck.clear();
        return;
    }
    StartLibrary();
    // The salt stays while the password does, so a change costs no second derivation;
    // every seal draws fresh nonces.
    std::string salt = archive.keySalt;
    // An old salt is kept only when this run has already derived its key with this password. Any
    // other password gets a fresh random salt.
    if (salt.empty() || !DerivedKeys().contains({*password, salt})) {
        salt.assign(crypto_pwhash_SALTBYTES, '\0');
        randombytes_buf(salt.data(), salt.size());
    }
    const Key& key = DerivedKey(*password, salt);
    archive.keySalt = std::move(salt);
    // Sealed with an empty name to match the check in OpeningKey.
    archive.keyCheck = Seal(key, kCheckText, {});
    for (StoredFile& file : archive.files) {
        file.data = Seal(key, file.data, file.name);
    }
    // Copies the key, so the read-back does not depend on the cache.
    lastSealKey = key;
}

Archive ReadBackWritten(const std::string& path) {
    Archive archive = ReadArchive(path);
    // Without a remembered key, sealed data is returned as read, still sealed.
    if (!archive.keySalt.empty() && lastSealKey) {
        OpenWith(*lastSealKey, archive);
    }
    return archive;
}

void CheckListingPassword(const Request& request, const ArchiveHead& head) {
    // Only a password actually given is checked; a listing with none goes ahead on a protected
    // archive.
    if (!head.keySalt.empty() && (request.options.password || request.options.promptPassword)) {
        // The key is discarded; only the exception for a wrong password matters here.
        OpeningKey(request, head);
    }
}

}  // namespace jar
