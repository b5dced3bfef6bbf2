#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace Engine {

/// The pictures of an Ogg Theora film, decoded one at a time, in order. Other streams in the file are skipped.
class TheoraFilm {
public:
    /// Reads the headers. Throws `FormatError`, with `name`, when the bytes hold no Theora stream.
    TheoraFilm(std::string_view bytes, const std::string& name);
    ~TheoraFilm();
    TheoraFilm(const TheoraFilm&) = delete;
    TheoraFilm& operator=(const TheoraFilm&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    double FramesPerSecond() const { return framesPerSecond; }
    int FrameCount() const { return static_cast<int>(packets.size()); }

    /// Decodes the next picture into `picture`; false after the last one. A repeated frame leaves the picture as it
    /// was.
    bool Next(Picture& picture);
    void Rewind();

private:
    struct Packet {
        std::string bytes;
        int64_t granulePosition = -1;
        int64_t number = 0;
        bool endsStream = false;
    };
    struct Codec;

    void Convert(Picture& picture) const;

    std::unique_ptr<Codec> codec;
    std::vector<Packet> packets;
    size_t nextPacket = 0;
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
};

}
