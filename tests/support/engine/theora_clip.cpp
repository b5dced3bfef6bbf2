/*
 * Encodes a clip in which each frame is one flat colour, and returns it as the bytes of an Ogg
 * file. The encoder turns pictures into packets, the stream gathers packets into pages, and
 * `write` appends each finished page to the result. The header packets have to come first, then
 * the frames in order, and a last flush brings out the page that is not full.
 */
#include "support/engine/theora_clip.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <stdexcept>

namespace Testing {
namespace {

// The cast cuts off the fraction, so adding a half rounds: 127.6 becomes 128.1 and then 128.
unsigned char Clamp8(double value) { return static_cast<unsigned char>(std::clamp(value + 0.5, 0.0, 255.0)); }

}

std::string EncodeTheoraClip(int width, int height, int framesPerSecond, const std::vector<Base::Colour32>& frames) {
    th_info info;
    th_info_init(&info);
    // Theora codes whole blocks of 16 pixels, so the size is rounded up: 100 becomes 112, while 96
    // stays. The picture size keeps the true measure for the player to crop to.
    info.frame_width = static_cast<unsigned>((width + 15) & ~15);
    info.frame_height = static_cast<unsigned>((height + 15) & ~15);
    info.pic_width = static_cast<unsigned>(width);
    info.pic_height = static_cast<unsigned>(height);
    info.pic_x = info.pic_y = 0;
    info.fps_numerator = static_cast<unsigned>(framesPerSecond);
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) throw std::runtime_error("the Theora encoder refused the settings");

    std::string bytes;
    ogg_stream_state stream;
    // The serial number tells the streams of a file apart, and this file has one.
    ogg_stream_init(&stream, 7);
    ogg_page page;
    const auto write = [&] {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len)
            .append(reinterpret_cast<const char*>(page.body), page.body_len);
    };

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    // The flush below closes the page after the headers, so that the first frame begins on a new
    // one, as Ogg players expect.
    th_comment_clear(&comment);
    while (ogg_stream_flush(&stream, &page) > 0) write();

    const int paddedWidth = (width + 15) & ~15;
    const int paddedHeight = (height + 15) & ~15;
    std::vector<unsigned char> luma(static_cast<size_t>(paddedWidth) * paddedHeight);
    // Colour is stored at half the width and half the height, hence a quarter of the samples.
    std::vector<unsigned char> blue(luma.size() / 4), red(luma.size() / 4);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Base::Colour32 colour = frames[i];
        // Video range rather than full range: black gives 16 and white 16 + 219 = 235, both with
        // 128 for the two colour differences.
        const double y = 16 + (65.738 * colour.r + 129.057 * colour.g + 25.064 * colour.b) / 256;
        const double cb = 128 + (-37.945 * colour.r - 74.494 * colour.g + 112.439 * colour.b) / 256;
        const double cr = 128 + (112.439 * colour.r - 94.154 * colour.g - 18.285 * colour.b) / 256;
        std::fill(luma.begin(), luma.end(), Clamp8(y));
        std::fill(blue.begin(), blue.end(), Clamp8(cb));
        std::fill(red.begin(), red.end(), Clamp8(cr));
        th_ycbcr_buffer planes = {{paddedWidth, paddedHeight, paddedWidth, luma.data()},
                                  {paddedWidth / 2, paddedHeight / 2, paddedWidth / 2, blue.data()},
                                  {paddedWidth / 2, paddedHeight / 2, paddedWidth / 2, red.data()}};
        // The packet call below is told which frame is the last, so that the stream is marked as
        // ended. An empty list yields the headers alone.
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0) ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) > 0) write();
    }
    while (ogg_stream_flush(&stream, &page) > 0) write();
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return bytes;
}

}
