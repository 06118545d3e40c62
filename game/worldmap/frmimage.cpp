#include "frmimage.h"

#include <QtEndian>

namespace {

template<typename T>
T readBig(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<T>(bytes.data() + at);
}

FrmFrame failed(const QString& problem)
{
    FrmFrame frame;
    frame.problem = problem;
    return frame;
}

} // namespace

std::optional<FrmHeader> readFrmHeader(QByteArrayView file)
{
    if (file.size() < frmHeaderBytes)
        return std::nullopt;
    FrmHeader header;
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
    const std::optional<FrmHeader> header = readFrmHeader(file);
    if (!header)
        return failed(QStringLiteral("The file is %1 bytes long, shorter than the %2-byte header "
                                     "every picture starts with.")
                        .arg(file.size())
                        .arg(frmHeaderBytes));
    if (header->framesPerDirection == 0)
        return failed(QStringLiteral("The header says the picture has no frames."));

    // The game reads as many bytes of frames as the header says, except that
    // a size of 0 stands for the rest of the file.
    const qint64 present = file.size() - frmHeaderBytes;
    const qint64 frameData = header->frameDataBytes == 0 ? present : header->frameDataBytes;
    if (frameData > present)
        return failed(QStringLiteral("The header promises %1 bytes of frames, but the file holds "
                                     "only %2: it is cut short.")
                        .arg(frameData)
                        .arg(present));

    const qint64 start = header->directionOffsets[0];
    if (start + frmFrameHeaderBytes > frameData)
        return failed(QStringLiteral("The first frame would start at byte %1 of %2 bytes of "
                                     "frames, too late to hold its own header.")
                        .arg(start)
                        .arg(frameData));

    const QByteArrayView frames = file.sliced(frmHeaderBytes, frameData);
    const int width = readBig<qint16>(frames, start);
    const int height = readBig<qint16>(frames, start + 2);
    const quint32 pixelBytes = readBig<quint32>(frames, start + 4);
    if (width <= 0 || height <= 0)
        return failed(QStringLiteral("The first frame claims a size of %1 x %2 pixels.")
                        .arg(width)
                        .arg(height));
    const qint64 pixels = qint64(width) * height;
    if (pixelBytes != pixels)
        return failed(QStringLiteral("The first frame is %1 x %2 pixels, but says it holds %3 "
                                     "bytes of them in place of %4.")
                        .arg(width)
                        .arg(height)
                        .arg(pixelBytes)
                        .arg(pixels));
    const qint64 first = start + frmFrameHeaderBytes;
    if (first + pixels > frameData)
        return failed(QStringLiteral("The first frame needs %1 bytes of pixels, but only %2 "
                                     "follow its header: the file is cut short.")
                        .arg(pixels)
                        .arg(frameData - first));

    FrmFrame frame;
    frame.width = width;
    frame.height = height;
    frame.indices = frames.sliced(first, pixels).toByteArray();
    return frame;
}
