/*
 * Builds an ad clip in memory from generated PNG frames and a WAV tone, and supplies the MD5 and
 * base64 helpers. The clip is a base64 JSON header ended by ";", then each frame and the audio as
 * a marker, a length and the raw bytes. AdsClip::bytes assembles it on first use and md5 digests
 * that same string, so the two agree for the whole run.
 */
#include "SampleBackend/AdsClip.hpp"

#include <array>
#include <cmath>

#include <openssl/evp.h>

#include "SampleBackend/Images.hpp"

namespace drovo::sample {

namespace ads_clip_detail {

// Lowest byte first, as WAV requires: 8000 is 0x1f40, so four bytes come out as 40 1f 00 00.
void adsLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A soft 440 Hz tone as long as the clip: 8 kHz, 8-bit mono PCM.
std::string adsTone() {
    constexpr std::uint32_t rate = 8000;
    const std::uint32_t samples = rate * AdsClip::seconds;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus one byte
    // per sample.
    adsLittleEndian(wav, 36 + samples, 4);
    wav += "WAVEfmt ";
    adsLittleEndian(wav, 16, 4);
    adsLittleEndian(wav, 1, 2); // PCM
    adsLittleEndian(wav, 1, 2); // mono
    adsLittleEndian(wav, rate, 4);
    adsLittleEndian(wav, rate, 4); // bytes per second
    adsLittleEndian(wav, 1, 2);    // block size
    adsLittleEndian(wav, 8, 2);    // bits per sample
    wav += "data";
    adsLittleEndian(wav, samples, 4);
    constexpr double pi = 3.14159265358979323846;
    // 8-bit WAV samples are unsigned with silence at 128, so a swing of 40 stays between 88 and
    // 168.
    for (std::uint32_t i = 0; i < samples; ++i)
        wav += static_cast<char>(128 + static_cast<int>(std::lround(40 * std::sin(2 * pi * 440 * i / rate))));
    return wav;
}

// The length lets a reader step over binary data that may itself contain ";" or a marker. A
// payload of "hello" is written as the marker followed by "5;hello".
std::string adsChunk(const char* marker, const std::string& payload) {
    return std::string(marker) + std::to_string(payload.size()) + ";" + payload;
}

std::string adsMakeClip() {
    const std::string header =
        "{\"version\":\"1.0\",\"frame_width\":" + std::to_string(AdsClip::frameWidth) +
        ",\"frame_height\":" + std::to_string(AdsClip::frameHeight) + ",\"number_of_frames\":" + std::to_string(AdsClip::frames) +
        ",\"orientation\":\"portrait\",\"fps\":" + std::to_string(AdsClip::fps) +
        ",\"has_audio\":true,\"duration\":" + std::to_string(AdsClip::seconds) + ".0,\"boundary_frame\":\"" +
        AdsClip::frameMarker + "\",\"boundary_audio\":\"" + AdsClip::audioMarker + "\",\"call_to_action\":[]}";
    // Base64 has no ";" in its alphabet, so the first one in the file ends the header.
    std::string file = base64(header) + ";";
    for (int frame = 1; frame <= AdsClip::frames; ++frame) file += adsChunk(AdsClip::frameMarker, AdsClip::framePng(frame));
    file += adsChunk(AdsClip::audioMarker, adsTone());
    return file;
}

} // namespace ads_clip_detail

// The colours repeat after four seconds: second 5 takes index 1.
std::uint32_t AdsClip::cardColour(int second) {
    static constexpr std::array<std::uint32_t, 4> colours{0x2563eb, 0x16a34a, 0xf59e0b, 0xdc2626};
    return colours[static_cast<std::size_t>(second) % colours.size()];
}

// Frames count from 1, so the subtraction puts frames 1 to fps in second 0 and the card changes
// colour on whole seconds.
std::string AdsClip::framePng(int frame) {
    Canvas canvas(frameWidth, frameHeight); // transparent: the screen shows through
    canvas.fill(cardLeft, cardTop, cardRight, cardBottom, cardColour((frame - 1) / fps));
    // The bar grows from one frame to the next.
    const int barLength = (cardRight - cardLeft - 4) * frame / frames;
    // The length multiplies before dividing: an inner width of 100 at frame 10 of 30 gives 33,
    // where dividing first would give 0. The last frame fills the whole inner width.
    canvas.fill(cardLeft + 2, cardBottom - 4, cardLeft + 2 + barLength, cardBottom - 2, 0xffffff);
    return encodePng(canvas);
}

const std::string& AdsClip::bytes() {
    using namespace ads_clip_detail;
    // A function-local static is built once, even with concurrent first calls, and the returned
    // reference stays valid while the program runs.
    static const std::string clip = adsMakeClip();
    return clip;
}

const std::string& AdsClip::md5() {
    static const std::string digest = md5Hex(bytes());
    return digest;
}

// Gives an empty string when the digest fails, so callers see no exception.
std::string md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string base64(const std::string& bytes) {
    // Four characters per started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes. Five bytes need 8 + 1, and the resize below drops the extra one.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

std::optional<std::string> fromBase64(const std::string& text) {
    // Unpadded text is refused here, before decoding. Empty text passes and gives an empty string,
    // not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // "TWE=" decodes to 3 bytes by the decoder's count; one "=" takes off one, leaving "Ma".
    std::size_t size = static_cast<std::size_t>(written);
    // The block decoder counts the padding's bytes too.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    out.resize(size);
    return out;
}

} // namespace drovo::sample
