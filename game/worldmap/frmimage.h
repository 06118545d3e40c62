#pragma once

#include "gameproblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The game's FRM picture format, big-endian throughout:
//
//   header (62 bytes)  u32 version, u16 frames per second, u16 action frame,
//                      u16 frames per direction, 6 x i16 x shift, 6 x i16 y shift,
//                      6 x u32 offset of each direction's first frame (counted
//                      from the end of the header), u32 bytes of frame data
//   each frame         i16 width, i16 height, u32 pixel bytes, i16 x offset,
//                      i16 y offset, then width x height palette indices,
//                      rows top to bottom, no padding
//
// The world map only ever uses the first frame of the first direction.

constexpr qsizetype frmHeaderBytes = 62;
constexpr qsizetype frmFrameHeaderBytes = 12;
constexpr int frmDirections = 6;

struct FrmHeader
{
    quint32 version = 0;
    quint16 framesPerSecond = 0; // 0 means 10
    quint16 actionFrame = 0;
    quint16 framesPerDirection = 0;
    std::array<qint16, frmDirections> shiftX{};
    std::array<qint16, frmDirections> shiftY{};
    std::array<quint32, frmDirections> directionOffsets{};
    quint32 frameDataBytes = 0; // 0: the game takes the rest of the file
};

// The header, or nothing when the file is shorter than one.
std::optional<FrmHeader> readFrmHeader(QByteArrayView file);

// One frame as palette indices. No `problem` means the frame is whole.
struct FrmFrame
{
    int width = 0;
    int height = 0;
    QByteArray indices; // width x height, row by row
    // Why the frame could not be read; its `file` is left for the caller to name.
    std::optional<GameProblem> problem;

    bool isValid() const { return !problem; }
    uchar at(int x, int y) const { return uchar(indices.at(qsizetype(y) * width + x)); }
};

// Frame 0 of direction 0. Every size the file gives is checked against the
// bytes it holds, so a damaged file gives a problem, and memory is
// only ever asked for pixels the file really contains.
FrmFrame decodeFirstFrame(QByteArrayView file);
