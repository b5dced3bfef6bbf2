/*
 * Splits an Ogg file into packets once, then decodes them one by one into opaque pictures. The
 * constructor finds the Theora stream, feeds its headers to the decoder library and copies the
 * packets that follow. `Rewind` makes a decoder that starts at the first packet, and each `Next`
 * spends one packet and converts the result. Packets build on earlier ones, so pictures are
 * reached in order, and a packet counts as one frame even if it is damaged.
 */
#include "engine/video/theora_film.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "base/errors.h"
#include "base/shared_library.h"

namespace Engine {
namespace {

// The packet points into `bytes`, which must outlive it and keep its size.
ogg_packet Wrap(std::string& bytes, int64_t granulePosition, int64_t number, bool beginsStream, bool endsStream) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = beginsStream ? 1 : 0;
    packet.e_o_s = endsStream ? 1 : 0;
    packet.granulepos = granulePosition;
    packet.packetno = number;
    return packet;
}

uint8_t Channel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

/// The film decoder, opened with the first film rather than linked: as packaged it brings a drawing library and the
/// windowing ones that this uses, a megabyte of memory for a game that may never show a film.
struct Theora {
    decltype(&::th_info_init) info_init;
    decltype(&::th_info_clear) info_clear;
    decltype(&::th_comment_init) comment_init;
    decltype(&::th_comment_clear) comment_clear;
    decltype(&::th_setup_free) setup_free;
    decltype(&::th_decode_headerin) decode_headerin;
    decltype(&::th_decode_alloc) decode_alloc;
    decltype(&::th_decode_free) decode_free;
    decltype(&::th_decode_packetin) decode_packetin;
    decltype(&::th_decode_ycbcr_out) decode_ycbcr_out;
};

/// Throws `FormatError` when the decoder cannot be opened.
const Theora& Library() {
    // Runs once, at the first call; if it throws, the next call tries again.
    static const Theora library = [] {
        const Base::SharedLibraryOf<FormatError> shared("libtheoradec.so.1", "There is no film decoder: ");
        Theora found{};
        shared.Find(found.info_init, "th_info_init");
        shared.Find(found.info_clear, "th_info_clear");
        shared.Find(found.comment_init, "th_comment_init");
        shared.Find(found.comment_clear, "th_comment_clear");
        shared.Find(found.setup_free, "th_setup_free");
        shared.Find(found.decode_headerin, "th_decode_headerin");
        shared.Find(found.decode_alloc, "th_decode_alloc");
        shared.Find(found.decode_free, "th_decode_free");
        shared.Find(found.decode_packetin, "th_decode_packetin");
        shared.Find(found.decode_ycbcr_out, "th_decode_ycbcr_out");
        return found;
    }();
    return library;
}

}

struct TheoraFilm::Codec {
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;

    Codec() {
        Library().info_init(&info);
        Library().comment_init(&comment);
    }
    ~Codec() {
        // Null when the film's constructor threw before `Rewind`.
        if (decoder) Library().decode_free(decoder);
        Library().setup_free(setup);
        Library().comment_clear(&comment);
        Library().info_clear(&info);
    }
};

TheoraFilm::TheoraFilm(std::string_view bytes, const std::string& name) : codec(std::make_unique<Codec>()) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    // Each stream that begins is offered its first packet; the one that takes it as a header is the film.
    std::map<int, ogg_stream_state> streams;
    int filmSerial = -1;
    bool readingHeaders = true;
    ogg_page page;
    // Reading ends when no whole page is left or when the page boundary is lost; the packets read
    // so far stay.
    while (ogg_sync_pageout(&sync, &page) == 1) {
        const int serial = ogg_page_serialno(&page);
        if (ogg_page_bos(&page) && !streams.contains(serial)) ogg_stream_init(&streams[serial], serial);
        const auto stream = streams.find(serial);
        if (stream == streams.end() || (filmSerial >= 0 && serial != filmSerial)) continue;
        ogg_stream_pagein(&stream->second, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream->second, &packet) == 1) {
            if (filmSerial < 0) {
                // A stream refused at its first packet gets no second chance: its later packets
                // have no start mark.
                if (!packet.b_o_s) break;
                if (Library().decode_headerin(&codec->info, &codec->comment, &codec->setup, &packet) <= 0) break;
                filmSerial = serial;
                continue;
            }
            if (readingHeaders) {
                const int result = Library().decode_headerin(&codec->info, &codec->comment, &codec->setup, &packet);
                // Positive means one more header. Zero means the first picture packet, which must
                // fall through and be stored, or the film would lose the picture that the next
                // ones build on.
                if (result > 0) continue;
                readingHeaders = false;
                if (result < 0) break;
            }
            // Copied, because the packet points into memory of the stream, which is reused for
            // later pages and freed below.
            packets.push_back({std::string(reinterpret_cast<const char*>(packet.packet), packet.bytes),
                               packet.granulepos, packet.packetno, packet.e_o_s != 0});
        }
    }
    // Freed before the checks, which may throw.
    for (auto& [serial, stream] : streams) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);

    // The setup is null if the film breaks off before its last header, and no decoder can be made
    // without it.
    if (filmSerial < 0 || !codec->setup) throw FormatError(name + ": no Theora film");
    // The visible part, not the coded frame, whose sides are multiples of 16: a film of 1080 rows
    // is coded with 1088.
    width = static_cast<int>(codec->info.pic_width);
    height = static_cast<int>(codec->info.pic_height);
    framesPerSecond = codec->info.fps_denominator ? double(codec->info.fps_numerator) / codec->info.fps_denominator : 0;
    if (width <= 0 || height <= 0 || framesPerSecond <= 0) throw FormatError(name + ": the film has no size or speed");
    Rewind();
}

TheoraFilm::~TheoraFilm() = default;

void TheoraFilm::Rewind() {
    // A decoder cannot step back, so a new one starts at the first packet. The setup is kept for
    // this.
    if (codec->decoder) Library().decode_free(codec->decoder);
    codec->decoder = Library().decode_alloc(&codec->info, codec->setup);
    nextPacket = 0;
}

bool TheoraFilm::Next(Picture& picture) {
    if (nextPacket >= packets.size() || !codec->decoder) return false;
    Packet& next = packets[nextPacket++];
    ogg_packet packet = Wrap(next.bytes, next.granulePosition, next.number, false, next.endsStream);
    const int result = Library().decode_packetin(codec->decoder, &packet, nullptr);
    if (result == 0) Convert(picture);
    // A damaged packet or a repeated frame keeps the last picture; the film still moves on by one frame.
    if (picture.IsEmpty()) picture = Picture(width, height, {0, 0, 0, 255});
    return true;
}

void TheoraFilm::Convert(Picture& picture) const {
    th_ycbcr_buffer planes;
    // The planes belong to the decoder and hold only until its next packet.
    if (Library().decode_ycbcr_out(codec->decoder, planes) != 0) return;
    if (picture.width != width || picture.height != height) picture = Picture(width, height);
    // Colour planes may be halved: in 4:2:0 both shifts are 1, in 4:2:2 only the horizontal one,
    // in 4:4:4 neither. With a shift of 1, luma column 7 reads colour column 3.
    const int chromaShiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int chromaShiftY = planes[1].height < planes[0].height ? 1 : 0;
    const int left = static_cast<int>(codec->info.pic_x);
    const int top = static_cast<int>(codec->info.pic_y);
    for (int y = 0; y < height; ++y) {
        // The offset is added before the shift, for the colour planes cover the coded frame, not
        // just the visible part.
        const int row = top + y;
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        const unsigned char* blue = planes[1].data + (row >> chromaShiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (row >> chromaShiftY) * planes[2].stride;
        for (int x = 0; x < width; ++x) {
            const int column = left + x;
            // Studio-range BT.601, in fixed point with 8 fractional bits.
            const int c = (luma[column] - 16) * 298;
            const int d = blue[column >> chromaShiftX] - 128;
            const int e = red[column >> chromaShiftX] - 128;
            // Adding 128 rounds to the nearest. Luma 81, blue 90 and red 240 give c 19370, d -38
            // and e 112, so red is 65306 >> 8 = 255, green 2 >> 8 = 0 and blue -110 >> 8 = -1,
            // which `Channel` raises to 0.
            picture.pixels[static_cast<size_t>(y) * width + x] = {Channel((c + 409 * e + 128) >> 8),
                                                                  Channel((c - 100 * d - 208 * e + 128) >> 8),
                                                                  Channel((c + 516 * d + 128) >> 8), 255};
        }
    }
}

}
