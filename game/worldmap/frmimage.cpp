/*
 * Turns an FRM file's bytes into its header and the pixels of its first frame, or into a problem
 * saying which size the file breaks. decodeFirstFrame reads the header through readFrmHeader, then
 * checks the frame-data size, the first frame's offset, its width and height and its pixel count,
 * each against the bytes present, before taking any slice. The first check that fails returns a
 * frame holding only a problem, built by failed.
 */
#include "frmimage.h"

#include <QtEndian>

namespace {

// Reads a big-endian value at byte `at`; callers first check that sizeof(T) bytes are there.
template<typename T>
T readBig(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<T>(bytes.data() + at);
}

// A frame holding only a problem; callers that also need `limit`, `at` or a size set those
// afterwards.
FrmFrame failed(GameProblem::Kind kind, qint64 number = 0, qint64 total = 0)
{
    FrmFrame frame;
    frame.problem = GameProblem::of(kind);
    frame.problem->number = number;
    frame.problem->total = total;
    return frame;
}

} // namespace

std::optional<FrmHeader> readFrmHeader(QByteArrayView file)
{
    if (file.size() < frmHeaderBytes)
        return std::nullopt;
    FrmHeader header;
    // The offsets follow the layout: six x shifts from byte 10, six y shifts from 22, six
    // direction offsets from 34 and the data size at 58, ending at byte 62.
    header.version = readBig<quint32>(file, 0);
    header.framesPerSecond = readBig<quint16>(file, 4);
    header.actionFrame = readBig<quint16>(file, 6);
    header.framesPerDirection = readBig<quint16>(file, 8);
    for (int d = 0; d < frmDirections; ++d) {
        header.shiftX[d] = readBig<qint16>(file, 10 + 2 * d);
        header.shiftY[d] = readBig<qint16>(file, 22 + 2 * d);
        header.directionOffsets[d] = readBig<quint32>(file, 34 + 4 * d);
    }
    header.frameDataBytes = readBig<quint32>(file, 58);
    return header;
}

FrmFrame decodeFirstFrame(QByteArrayView file)
{
    using Kind = GameProblem::Kind;
    const std::optional<FrmHeader> header = readFrmHeader(file);
    if (!header) {
        FrmFrame frame = failed(Kind::FrmShorterThanHeader, file.size());
        frame.problem->limit = frmHeaderBytes;
        return frame;
    }
    if (header->framesPerDirection == 0)
        return failed(Kind::FrmNoFrames);

    // The game reads as many bytes of frames as the header says, except that
    // a size of 0 stands for the rest of the file.
    const qint64 present = file.size() - frmHeaderBytes;
    const qint64 frameData = header->frameDataBytes == 0 ? present : header->frameDataBytes;
    if (frameData > present)
        return failed(Kind::FrmFramesCutShort, present, frameData);

    const qint64 start = header->directionOffsets[0];
    // The 12-byte frame header must fit inside the frame data; with 1000 bytes of data, an offset
    // of 990 is refused.
    if (start + frmFrameHeaderBytes > frameData) {
        FrmFrame frame = failed(Kind::FrmFrameTooLate, 0, frameData);
        frame.problem->at = start;
        return frame;
    }

    const QByteArrayView frames = file.sliced(frmHeaderBytes, frameData);
    const int width = readBig<qint16>(frames, start);
    const int height = readBig<qint16>(frames, start + 2);
    const quint32 pixelBytes = readBig<quint32>(frames, start + 4);
    const auto sized = [width, height](FrmFrame frame) {
        frame.problem->width = width;
        frame.problem->height = height;
        return frame;
    };
    if (width <= 0 || height <= 0)
        return sized(failed(Kind::FrmFrameSizeInvalid));
    const qint64 pixels = qint64(width) * height;
    // The stated pixel bytes must equal width times height exactly: a 350 x 300 tile must say
    // 105000.
    if (pixelBytes != pixels)
        return sized(failed(Kind::FrmPixelCountWrong, pixelBytes, pixels));
    const qint64 first = start + frmFrameHeaderBytes;
    if (first + pixels > frameData)
        return sized(failed(Kind::FrmPixelsCutShort, frameData - first, pixels));

    FrmFrame frame;
    frame.width = width;
    frame.height = height;
    frame.indices = frames.sliced(first, pixels).toByteArray();
    return frame;
}
