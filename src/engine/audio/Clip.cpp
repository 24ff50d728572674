/*
 * Decodes a sound file with FFmpeg into one block of interleaved float samples. Packets go from
 * the container to the codec, and each decoded frame is converted and appended to the clip, which
 * is finally cut to the stream's stated length. Negative results from opening, sending and
 * converting go through one check that fails with the file's name.
 */
#include "engine/audio/Clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <array>
#include <memory>

#include "engine/base/Fault.h"

namespace engine {
namespace {

// Adapts FFmpeg's free functions, which take the address of a pointer and clear it, to unique_ptr.
template <class T, void (*Free)(T**)>
struct Release {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Release<T, Free>>;

/// FFmpeg's pipeline for one file: container, codec, then conversion to the mixer's format.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file) : file_(file) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* container = nullptr;
        // FFmpeg allocates the container itself, and frees it when opening fails, so ownership is
        // taken only after the check.
        check(avformat_open_input(&container, file.c_str(), nullptr, nullptr));
        container_.reset(container);

        const AVCodec* codec = nullptr;
        stream_ = container->streams[check(av_find_best_stream(container, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0))];
        codec_.reset(avcodec_alloc_context3(codec));
        check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
        // Lets the codec read packet times in the stream's own units.
        codec_->pkt_timebase = stream_->time_base;
        check(avcodec_open2(codec_.get(), codec, nullptr));
    }

    Clip read() {
        // The decoder skips the priming by itself; only the stream's duration tells where the padding starts.
        const auto frames = av_rescale_q(stream_->duration, stream_->time_base, {1, kSampleRate});
        // A stream without a stated duration holds a large negative number and fails here too. A
        // duration of 3000 in units of 1/1000 s gives 132300 frames, or 264600 samples.
        if (frames <= 0) check(AVERROR_INVALIDDATA);
        const auto length = static_cast<std::size_t>(frames) * kChannels;
        // Leaves space for the padding that is decoded before being cut off, so that the block
        // need not grow for it.
        clip_.samples.reserve(length + kMostPadding * kChannels);

        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        for (; av_read_frame(container_.get(), packet.get()) >= 0; av_packet_unref(packet.get()))
            if (packet->stream_index == stream_->index) feed(packet.get());
        // The codec may still hold back its last frames; without this the end of the sound would
        // be missing.
        feed(nullptr);

        if (clip_.samples.empty()) check(AVERROR_INVALIDDATA);
        if (clip_.samples.size() > length) clip_.samples.resize(length);
        // Moves the samples out, so a decoder can be read only once.
        return std::move(clip_);
    }

private:
    static constexpr std::size_t kMostPadding = 2048;

    /// A null packet drains the codec.
    void feed(const AVPacket* packet) {
        // A packet may give no frame or several. Taking them until the codec has no more leaves it
        // ready for the next packet.
        check(avcodec_send_packet(codec_.get(), packet));
        while (avcodec_receive_frame(codec_.get(), frame_.get()) >= 0) append(*frame_);
    }

    void append(AVFrame& frame) {
        // The source's format is taken from the first decoded frame, and the later frames are
        // converted by the same settings.
        if (!converter_) openConverter(frame);
        const std::size_t start = clip_.samples.size();
        // This is an upper bound that counts samples held in the resampler. The clip grows by that
        // much and then shrinks to what was made: with room for 1100 and 1024 made, 2048 floats
        // stay.
        const int room = swr_get_out_samples(converter_.get(), frame.nb_samples);
        clip_.samples.resize(start + static_cast<std::size_t>(room) * kChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(clip_.samples.data() + start);
        const auto** in = const_cast<const std::uint8_t**>(frame.extended_data);
        const int made = check(swr_convert(converter_.get(), &out, room, in, frame.nb_samples));
        clip_.samples.resize(start + static_cast<std::size_t>(made) * kChannels);
    }

    void openConverter(AVFrame& frame) {
        AVChannelLayout layout;
        av_channel_layout_default(&layout, kChannels);
        SwrContext* converter = nullptr;
        check(swr_alloc_set_opts2(&converter, &layout, AV_SAMPLE_FMT_FLT, kSampleRate, &frame.ch_layout,
                                  static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
        // Owned before it is initialised, so that a failure there still frees it.
        converter_.reset(converter);
        check(swr_init(converter));
    }

    // Passes good results through, so that it can wrap calls that return an index or a count.
    int check(int result) const {
        if (result >= 0) return result;
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        fail("malformed file \"{}\": {}", file_.string(), reason.data());
    }

    std::filesystem::path file_;
    Owned<AVFormatContext, avformat_close_input> container_;
    const AVStream* stream_ = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    Owned<SwrContext, swr_free> converter_;
    Clip clip_;
};

}  // namespace

Clip Clip::decode(const std::filesystem::path& file) {
    return Decoder(file).read();
}

}  // namespace engine
