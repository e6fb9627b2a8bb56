/*
 * Turns sound files or byte buffers into mono 16-bit clips at a requested rate, and turns such
 * clips back into AAC or WAV files, with FFmpeg doing the decoding, resampling and encoding.
 * FFmpeg never opens a path here: reading loads the bytes into memory and serves them through
 * Source, and the encoder writes into Sink, whose bytes are then saved by writeAtomically. Byte
 * size is checked before decoding and length while decoding, so a small file that expands hugely
 * is stopped early. FFmpeg objects sit in small owner structs, which lets a failure return early
 * and still release them.
 */
#include "Platform/Audio/AudioFile.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/LogSink.hpp"

namespace audio {

namespace {

// FFmpeg's own messages: its errors go to the log, its chatter nowhere.
void quietLibraries() {
    // The callback is global to the process, so it is installed once however many threads decode
    // or encode at the same time.
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_callback([](void*, int level, const char* format, va_list arguments) {
            // FFmpeg's levels grow as messages matter less, so anything above AV_LOG_ERROR is a
            // warning or lighter.
            if (level > AV_LOG_ERROR) return;
            char line[512];
            // Longer messages are cut to fit the buffer, which vsnprintf still terminates.
            std::vsnprintf(line, sizeof line, format, arguments);
            std::string text(line);
            while (!text.empty() && text.back() == '\n') text.pop_back();
            fnd::LogSink::write("Audio", text);
        });
    });
}

fnd::Error fileError(long code, const std::string& message) {
    return fnd::Error(AudioFile::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}

// Turns FFmpeg's negative error codes into readable text for the messages built here.
std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Owns a demuxer and its custom I/O context. The context is closed first because it still refers
// to `io`. With custom I/O the library leaves `io` to its creator, hence the second step.
struct FormatInput {
    AVFormatContext* context = nullptr;
    AVIOContext* io = nullptr;
    ~FormatInput() {
        avformat_close_input(&context);
        if (io) {
            // The buffer is freed through `io`, not through the pointer first allocated, because
            // FFmpeg may have replaced it with another one while probing.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};
struct CodecContext {
    AVCodecContext* context = nullptr;
    ~CodecContext() { avcodec_free_context(&context); }
};
struct Resampler {
    SwrContext* context = nullptr;
    ~Resampler() { swr_free(&context); }
};
struct Frame {
    AVFrame* frame = av_frame_alloc();
    ~Frame() { av_frame_free(&frame); }
};
struct Packet {
    AVPacket* packet = av_packet_alloc();
    ~Packet() { av_packet_free(&packet); }
};

// Bytes read through a custom I/O context: a file's or a buffer's, never more
// than the bound.
struct Source {
    // Borrowed, not copied: the bytes must outlive the FormatInput that reads them. `at` never
    // passes `size`, so the unsigned `size - at` in read cannot wrap.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0, at = 0;
    static int read(void* opaque, std::uint8_t* buffer, int wanted) {
        auto* s = static_cast<Source*>(opaque);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted), s->size - s->at);
        // The end has to be reported as AVERROR_EOF, since FFmpeg does not take a count of 0 to
        // mean the end. With 100000 bytes and requests of 32768, the reads give 32768 three times,
        // then 1696, then the end.
        if (n == 0) return AVERROR_EOF;
        std::memcpy(buffer, s->data + s->at, n);
        s->at += n;
        return static_cast<int>(n);
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* s = static_cast<Source*>(opaque);
        // A question about the total size, not a move: `at` stays where it is.
        if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(s->size);
        std::int64_t base = 0;
        // AVSEEK_FORCE is a hint that may be or-ed into `whence`; it is masked off so the plain
        // seek modes still match.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<std::int64_t>(s->at); break;
        case SEEK_END: base = static_cast<std::int64_t>(s->size); break;
        default: return -1;
        }
        const std::int64_t to = base + offset;
        // Landing exactly on the end is allowed, and the next read then reports the end. Anything
        // outside is refused with the position unchanged.
        if (to < 0 || to > static_cast<std::int64_t>(s->size)) return -1;
        s->at = static_cast<std::size_t>(to);
        return to;
    }
};

// Connects `source` to a new demuxer and reads far enough to know the streams. `input` keeps a
// pointer to `source`, so callers declare the source first and it is destroyed last. On failure,
// whatever was allocated into `input` is released by its destructor.
fnd::VoidResult openInput(FormatInput& input, Source& source) {
    input.context = avformat_alloc_context();
    auto* buffer = static_cast<unsigned char*>(av_malloc(32768));
    input.io = avio_alloc_context(buffer, 32768, 0, &source, &Source::read, nullptr, &Source::seek);
    if (!input.context || !input.io) return fileError(AudioFile::notDecodable, "out of memory opening a sound");
    input.context->pb = input.io;
    // Tells FFmpeg that the I/O context belongs to the caller, so closing the demuxer does not
    // close it too.
    input.context->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The probe reads a bounded prefix; what it cannot name is no sound file.
    input.context->probesize = 1 << 20;
    // No name and no format are given, so the container is recognised from the bytes alone and a
    // misleading file extension has no effect.
    if (const int failed = avformat_open_input(&input.context, nullptr, nullptr, nullptr); failed < 0) {
        input.context = nullptr; // freed by the failed open
        return fileError(AudioFile::notDecodable, "not a sound file: " + averror(failed));
    }
    // Some containers do not state their codec parameters in the header; this reads on into the
    // packets to fill them in.
    if (const int failed = avformat_find_stream_info(input.context, nullptr); failed < 0)
        return fileError(AudioFile::notDecodable, "the sound file cannot be read: " + averror(failed));
    return fnd::Unit{};
}

// Demuxes, decodes and resamples the best audio stream into one mono clip. Both `read` functions
// end here, so the size limit is checked here as well as in fileBytes: a buffer passed in directly
// has not been through that one.
fnd::Result<AudioClip> decode(const fnd::Data& bytes, int sampleRate) {
    quietLibraries();
    if (bytes.size() > AudioFile::maximumBytes)
        return fileError(AudioFile::tooLarge, "sound file of " + std::to_string(bytes.size()) + " bytes is over the limit");
    if (sampleRate <= 0 || sampleRate > 192000) return fileError(AudioFile::notDecodable, "no such sample rate");
    Source source{bytes.data(), bytes.size(), 0};
    FormatInput input;
    if (auto opened = openInput(input, source); opened.isFailure()) return opened.error();
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(input.context, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    // The stream must also have a decoder in this FFmpeg build, which `probe` does not require.
    if (stream < 0 || !codec) return fileError(AudioFile::notDecodable, "the file holds no sound");
    CodecContext decoder;
    decoder.context = avcodec_alloc_context3(codec);
    if (!decoder.context || avcodec_parameters_to_context(decoder.context, input.context->streams[stream]->codecpar) < 0 ||
        avcodec_open2(decoder.context, codec, nullptr) < 0)
        return fileError(AudioFile::notDecodable, "the sound cannot be decoded");
    // Checked after opening the decoder and before the values set up the resampler, which needs a
    // real rate and layout to convert from.
    if (decoder.context->sample_rate <= 0 || decoder.context->ch_layout.nb_channels <= 0 ||
        decoder.context->ch_layout.nb_channels > 8)
        return fileError(AudioFile::notDecodable, "the sound's format is not one that plays");

    Resampler resampler;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    // Does three conversions in one pass: any channel layout to mono, the decoder's sample format
    // to 16-bit integers, and its rate to `sampleRate`.
    if (swr_alloc_set_opts2(&resampler.context, &mono, AV_SAMPLE_FMT_S16, sampleRate, &decoder.context->ch_layout,
                            decoder.context->sample_fmt, decoder.context->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler.context) < 0)
        return fileError(AudioFile::notDecodable, "the sound cannot be converted");

    AudioClip clip;
    clip.sampleRate = sampleRate;
    // The limit counted in output samples, so it can be compared directly with the clip's length.
    const auto most = static_cast<std::size_t>(AudioFile::maximumSeconds * sampleRate);
    Packet packet;
    Frame frame;
    // Separates a clip stopped for its length from one stopped by a decoding failure, because
    // `drain` returns false for both.
    bool tooLong = false;
    auto drain = [&]() -> bool {
        // One packet may yield several frames or none, so frames are taken until the decoder has
        // no more to give for now.
        while (avcodec_receive_frame(decoder.context, frame.frame) >= 0) {
            // An upper bound that includes samples the resampler held back earlier. The clip grows
            // by it, then shrinks to what was really made: with room for 1100 and 1024 made, the
            // last 76 are dropped.
            const int room = swr_get_out_samples(resampler.context, frame.frame->nb_samples);
            if (room < 0) return false;
            const std::size_t before = clip.samples.size();
            // Compared before growing, so the clip never takes more memory than the limit allows.
            if (before + static_cast<std::size_t>(room) > most) {
                tooLong = true;
                return false;
            }
            clip.samples.resize(before + static_cast<std::size_t>(room));
            auto* out = reinterpret_cast<std::uint8_t*>(clip.samples.data() + before);
            const int made = swr_convert(resampler.context, &out, room,
                                         const_cast<const std::uint8_t**>(frame.frame->extended_data), frame.frame->nb_samples);
            if (made < 0) return false;
            clip.samples.resize(before + static_cast<std::size_t>(made));
            av_frame_unref(frame.frame);
        }
        return true;
    };
    bool failed = false;
    while (!failed && av_read_frame(input.context, packet.packet) >= 0) {
        // Packets of other streams, such as cover art, are skipped. A packet the decoder rejects
        // is skipped too, so one damaged packet does not end the decoding.
        if (packet.packet->stream_index == stream && avcodec_send_packet(decoder.context, packet.packet) >= 0) failed = !drain();
        av_packet_unref(packet.packet);
    }
    if (!failed) {
        // A null packet marks the end of input and makes the decoder release the frames it was
        // holding back. Without it the last part of the sound could be lost.
        avcodec_send_packet(decoder.context, nullptr);
        failed = !drain();
    }
    if (tooLong)
        return fileError(AudioFile::tooLarge,
                         "sound longer than the limit of " + std::to_string(int(AudioFile::maximumSeconds)) + " seconds");
    // A failure after some sound was decoded is tolerated: the clip keeps what came before it.
    if (failed && clip.samples.empty()) return fileError(AudioFile::notDecodable, "the sound cannot be decoded");
    // What the resampler still holds.
    const int tail = swr_get_out_samples(resampler.context, 0);
    // A tail that might cross the limit is left out rather than turning an otherwise acceptable
    // clip into an error.
    if (tail > 0 && clip.samples.size() + static_cast<std::size_t>(tail) <= most) {
        const std::size_t before = clip.samples.size();
        clip.samples.resize(before + static_cast<std::size_t>(tail));
        auto* out = reinterpret_cast<std::uint8_t*>(clip.samples.data() + before);
        // Null input flushes the samples kept back by the rate conversion filter.
        const int made = swr_convert(resampler.context, &out, tail, nullptr, 0);
        clip.samples.resize(before + static_cast<std::size_t>(std::max(0, made)));
    }
    if (clip.samples.empty()) return fileError(AudioFile::notDecodable, "the file holds no sound");
    return clip;
}

fnd::Result<fnd::Data> fileBytes(const std::string& path) {
    std::error_code failed;
    // The error_code form does not throw. Asking for the size first means an oversized file is
    // refused before memory is set aside for it.
    const auto size = std::filesystem::file_size(path, failed);
    if (failed) return fileError(AudioFile::unreadable, "the sound file " + path + " cannot be read: " + failed.message());
    if (size > AudioFile::maximumBytes)
        return fileError(AudioFile::tooLarge, "sound file of " + std::to_string(size) + " bytes is over the limit");
    std::ifstream in(path, std::ios::binary);
    fnd::Data bytes(static_cast<std::size_t>(size));
    // A short read counts as a failure, so a file that shrank since its size was taken does not
    // yield a partly filled buffer.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return fileError(AudioFile::unreadable, "the sound file " + path + " cannot be read");
    return bytes;
}

// Collects what the muxer writes, so the file is written whole or not at all.
struct Sink {
    fnd::Data bytes;
    // The write position, kept apart from the length because the muxer seeks back to fill in sizes
    // it learns only at the end.
    std::size_t at = 0;
    static int write(void* opaque, std::uint8_t* buffer, int size) { // FFmpeg 5 passes it non-const
        auto* s = static_cast<Sink*>(opaque);
        const auto n = static_cast<std::size_t>(size);
        // Grows only past the current end; a write further back replaces bytes in place.
        if (s->at + n > s->bytes.size()) s->bytes.resize(s->at + n);
        std::memcpy(s->bytes.data() + s->at, buffer, n);
        s->at += n;
        return size;
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* s = static_cast<Sink*>(opaque);
        if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(s->bytes.size());
        std::int64_t base = (whence & ~AVSEEK_FORCE) == SEEK_CUR   ? static_cast<std::int64_t>(s->at)
                            : (whence & ~AVSEEK_FORCE) == SEEK_END ? static_cast<std::int64_t>(s->bytes.size())
                                                                   : 0;
        if (base + offset < 0) return -1;
        s->at = static_cast<std::size_t>(base + offset);
        return static_cast<std::int64_t>(s->at);
    }
};

// The counterpart of FormatInput for writing. avformat_free_context leaves the custom I/O context
// alone, so it is freed here afterwards.
struct FormatOutput {
    AVFormatContext* context = nullptr;
    AVIOContext* io = nullptr;
    ~FormatOutput() {
        avformat_free_context(context);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

// Encodes the clip as mono AAC in an .m4a container and returns the finished bytes. The clip's own
// rate may differ from `sampleRate`; the resampler bridges the two and also turns 16-bit samples
// into the floats the encoder takes.
fnd::Result<fnd::Data> encodeAAC(const AudioClip& clip, int sampleRate, int bitRate) {
    quietLibraries();
    auto fail = [](const std::string& what) {
        return fileError(AudioFile::notWritable, "the recording cannot be encoded: " + what);
    };
    if (clip.sampleRate <= 0 || sampleRate <= 0) return fail("no sample rate");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return fail("no AAC encoder");
    CodecContext encoder;
    encoder.context = avcodec_alloc_context3(codec);
    if (!encoder.context) return fail("out of memory");
    encoder.context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder.context->sample_rate = sampleRate;
    encoder.context->bit_rate = bitRate;
    encoder.context->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    encoder.context->time_base = {1, sampleRate};
    // This container keeps the codec's setup data in its header, not in the packets, so the
    // encoder must be told before it is opened.
    encoder.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int failed = avcodec_open2(encoder.context, codec, nullptr); failed < 0) return fail(averror(failed));

    Sink sink;
    FormatOutput output;
    if (avformat_alloc_output_context2(&output.context, nullptr, "ipod", nullptr) < 0 || !output.context)
        return fail("no .m4a muxer");
    auto* buffer = static_cast<unsigned char*>(av_malloc(32768));
    // The 1 makes the context writable. The seek callback matters as much as the write one, since
    // the muxer returns to earlier positions.
    output.io = avio_alloc_context(buffer, 32768, 1, &sink, nullptr, &Sink::write, &Sink::seek);
    output.context->pb = output.io;
    output.context->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVStream* stream = avformat_new_stream(output.context, nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder.context) < 0) return fail("no stream");
    stream->time_base = encoder.context->time_base;
    // Must come after the stream is described and before any packet. It may also change the
    // stream's time base, which is why `send` rescales each packet's times.
    if (const int failed = avformat_write_header(output.context, nullptr); failed < 0) return fail(averror(failed));

    Resampler resampler;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&resampler.context, &mono, AV_SAMPLE_FMT_FLTP, sampleRate, &mono, AV_SAMPLE_FMT_S16, clip.sampleRate,
                            0, nullptr) < 0 ||
        swr_init(resampler.context) < 0)
        return fail("no resampler");
    Packet packet;
    Frame frame;
    // An encoder that accepts frames of any size reports 0; 1024 is used then.
    const int frameSize = encoder.context->frame_size > 0 ? encoder.context->frame_size : 1024;
    std::int64_t pts = 0;
    // Gives the encoder one frame, or null to finish, and passes on the packets that are ready.
    // The encoder works with a delay, so early calls may write nothing and the final null call may
    // write several packets.
    auto send = [&](AVFrame* f) -> bool {
        if (avcodec_send_frame(encoder.context, f) < 0) return false;
        while (avcodec_receive_packet(encoder.context, packet.packet) >= 0) {
            av_packet_rescale_ts(packet.packet, encoder.context->time_base, stream->time_base);
            packet.packet->stream_index = stream->index;
            // Takes over the packet's data and leaves it blank, so the same packet can be filled
            // again on the next turn.
            if (av_interleaved_write_frame(output.context, packet.packet) < 0) return false;
        }
        return true;
    };
    // Resample everything, then feed the encoder whole frames.
    std::vector<float> resampled(
        static_cast<std::size_t>(swr_get_out_samples(resampler.context, static_cast<int>(clip.samples.size())) + frameSize));
    {
        auto* out = reinterpret_cast<std::uint8_t*>(resampled.data());
        const auto* in = reinterpret_cast<const std::uint8_t*>(clip.samples.data());
        int made =
            swr_convert(resampler.context, &out, static_cast<int>(resampled.size()), &in, static_cast<int>(clip.samples.size()));
        if (made < 0) return fail("resampling");
        // The flushed tail goes directly behind the samples already made, in the space left by the
        // `frameSize` added to the estimate.
        auto* rest = reinterpret_cast<std::uint8_t*>(resampled.data() + made);
        const int tail = swr_convert(resampler.context, &rest, static_cast<int>(resampled.size()) - made, nullptr, 0);
        resampled.resize(static_cast<std::size_t>(made + std::max(0, tail)));
    }
    for (std::size_t at = 0; at < resampled.size(); at += static_cast<std::size_t>(frameSize)) {
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frameSize), resampled.size() - at));
        // The encoder may still hold a reference to the previous buffer, so the frame lets go of
        // it and gets a fresh one instead of overwriting it.
        av_frame_unref(frame.frame);
        frame.frame->nb_samples = frameSize;
        frame.frame->format = AV_SAMPLE_FMT_FLTP;
        frame.frame->sample_rate = sampleRate;
        av_channel_layout_copy(&frame.frame->ch_layout, &mono);
        if (av_frame_get_buffer(frame.frame, 0) < 0) return fail("out of memory");
        auto* plane = reinterpret_cast<float*>(frame.frame->data[0]);
        std::fill(plane, plane + frameSize, 0.0f);
        std::copy(resampled.begin() + static_cast<std::ptrdiff_t>(at), resampled.begin() + static_cast<std::ptrdiff_t>(at) + n,
                  plane);
        // Only the last piece can be shorter than a frame, and it is sent with its true length so
        // that no silence is counted as sound.
        frame.frame->nb_samples = n < frameSize && at + static_cast<std::size_t>(n) >= resampled.size() ? n : frameSize;
        // Times are counted in samples, matching the time base of 1/sampleRate. With frames of
        // 1024, 2500 samples go out as 1024, 1024 and 452, stamped 0, 1024 and 2048.
        frame.frame->pts = pts;
        pts += frame.frame->nb_samples;
        if (!send(frame.frame)) return fail("encoding");
    }
    if (!send(nullptr)) return fail("encoding");
    if (av_write_trailer(output.context) < 0) return fail("closing the file");
    // Pushes what is still in the I/O buffer into `sink`; the bytes are complete only after this.
    avio_flush(output.io);
    return std::move(sink.bytes);
}

} // namespace

// The whole encoding happens in memory first, so a failed encoding leaves `path` untouched.
fnd::VoidResult AudioFile::writeAAC(const AudioClip& clip, const std::string& path, int sampleRate, int bitRate) {
    auto bytes = encodeAAC(clip, sampleRate, bitRate);
    if (bytes.isFailure()) return bytes.error();
    auto written = fnd::FileManager::defaultManager().writeAtomically(path, bytes.value(), 0600);
    if (written.isFailure())
        return fileError(notWritable, "the recording cannot be saved: " + written.error().localizedDescription());
    return fnd::Unit{};
}

fnd::Result<AudioClip> AudioFile::read(const std::string& path, int sampleRate) {
    auto bytes = fileBytes(path);
    if (bytes.isFailure()) return bytes.error();
    return decode(bytes.value(), sampleRate);
}

fnd::Result<AudioClip> AudioFile::read(const fnd::Data& bytes, int sampleRate) { return decode(bytes, sampleRate); }

// Describes a file without decoding its sound. It still loads the whole file, so the size limit
// applies here too, and `bytes` must stay alive while `input` reads from it.
fnd::Result<AudioFileInfo> AudioFile::probe(const std::string& path) {
    quietLibraries();
    auto bytes = fileBytes(path);
    if (bytes.isFailure()) return bytes.error();
    Source source{bytes.value().data(), bytes.value().size(), 0};
    FormatInput input;
    if (auto opened = openInput(input, source); opened.isFailure()) return opened.error();
    const int stream = av_find_best_stream(input.context, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0) return fileError(notDecodable, "the file holds no sound");
    const AVCodecParameters* p = input.context->streams[stream]->codecpar;
    AudioFileInfo info;
    info.codec = avcodec_get_name(p->codec_id);
    info.container = input.context->iformat ? input.context->iformat->name : "";
    info.sampleRate = p->sample_rate;
    info.channels = p->ch_layout.nb_channels;
    // FFmpeg counts in units of 1/AV_TIME_BASE seconds, so 2500000 becomes 2.5. An unknown
    // duration is a negative value and leaves the field at its default.
    if (input.context->duration > 0) info.duration = static_cast<double>(input.context->duration) / AV_TIME_BASE;
    return info;
}

// Builds the header by hand and appends the samples, low byte first whatever the machine's own
// byte order. The clip's rate is written as it is, with no resampling.
fnd::VoidResult AudioFile::writeWAV(const AudioClip& clip, const std::string& path) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    fnd::Data out;
    // Copies exactly four characters, so it takes only four-letter tags; the space in "fmt " is
    // part of the tag.
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // Counts what follows this field: 36 more header bytes and the samples. A second at 24000 Hz
    // has 48000 data bytes, so 48036 is written here and the file is 48044 bytes long.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second: the rate times one channel of two bytes, so 48000 for 24000 Hz.
    u32(static_cast<std::uint32_t>(clip.sampleRate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (const std::int16_t s : clip.samples) u16(static_cast<std::uint16_t>(s));
    auto written = fnd::FileManager::defaultManager().writeAtomically(path, out, 0600);
    if (written.isFailure())
        return fileError(notWritable, "the sound cannot be saved: " + written.error().localizedDescription());
    return fnd::Unit{};
}

} // namespace audio
