/*
 * Builds FRM files byte by byte, with the fixture helpers or by hand, and checks readFrmHeader and
 * decodeFirstFrame on them. The 62-byte header is read as big-endian fields, and decodeFirstFrame
 * takes frame 0 of direction 0, found through direction 0's offset into the frame data after the
 * header. Each damaged file in the table must give one problem kind with its two byte counts, and
 * must leave the frame invalid and its pixels empty.
 */
#include "fixtureart.h"
#include "frmimage.h"

#include <QTest>

// FRM files made byte by byte: the header's fields, big-endian; which frame
// the world map takes; and damaged files, each of which must give its problem
// and no pixels.

class TestFrmImage : public QObject
{
    Q_OBJECT

  private slots:
    void headerFieldsAreBigEndian();
    void firstFrame();
    void firstFrameOfDirectionZero();
    void frameDataSizeZeroMeansRestOfFile();
    void damaged_data();
    void damaged();
};

void TestFrmImage::headerFieldsAreBigEndian()
{
    // Every field a different value, each with distinct high and low bytes.
    const QByteArray file = QByteArray::fromHex("00000004"                 // version
                                                "0102"                     // frames per second
                                                "0304"                     // action frame
                                                "0005"                     // frames per direction
                                                "0001fffe0003000400050006" // x shifts
                                                "ff00000800090a0b000c000d" // y shifts
                                                "00000000"                 // direction offsets
                                                "00000010"
                                                "01000020"
                                                "00000030"
                                                "00000040"
                                                "00000050"
                                                "00012345"); // frame data bytes
    // 4 + 2 + 2 + 2 bytes, six 2-byte shifts each for x and y, six 4-byte offsets and the 4-byte
    // size make 62.
    QCOMPARE(file.size(), frmHeaderBytes);
    const std::optional<FrmHeader> header = readFrmHeader(file);
    QVERIFY(header);
    QCOMPARE(header->version, 4u);
    QCOMPARE(header->framesPerSecond, 0x0102);
    QCOMPARE(header->actionFrame, 0x0304);
    QCOMPARE(header->framesPerDirection, 5);
    // Shifts are signed: fffe reads as -2 and ff00 as -256.
    QCOMPARE(header->shiftX, (std::array<qint16, 6>{ 1, -2, 3, 4, 5, 6 }));
    QCOMPARE(header->shiftY, (std::array<qint16, 6>{ -256, 8, 9, 0x0a0b, 12, 13 }));
    QCOMPARE(header->directionOffsets,
             (std::array<quint32, 6>{ 0, 0x10, 0x01000020, 0x30, 0x40, 0x50 }));
    QCOMPARE(header->frameDataBytes, 0x12345u);

    QVERIFY(!readFrmHeader(file.first(61)));
}

void TestFrmImage::firstFrame()
{
    // 258 wide: read little-endian the width would be 513.
    QByteArray pixels;
    // Values run from 0 to 250 and wrap, so each row starts on a different value and a wrong row
    // stride would show.
    for (int i = 0; i < 258 * 3; ++i)
        pixels.append(char(i % 251));
    const QByteArray file = fixture::frm(258, 3, pixels);
    QCOMPARE(file.size(), 62 + 12 + 258 * 3);

    const FrmFrame frame = decodeFirstFrame(file);
    QVERIFY2(frame.isValid(), fixture::describe(frame.problem).constData());
    QCOMPARE(frame.width, 258);
    QCOMPARE(frame.height, 3);
    QCOMPARE(frame.indices, pixels);
    // at(x, y) reads byte y * width + x: (0, 1) is byte 258, and 258 % 251 = 7; (257, 2) is the
    // last byte, 773.
    QCOMPARE(frame.at(0, 1), 258 % 251);
    QCOMPARE(frame.at(257, 2), (258 * 3 - 1) % 251);
}

void TestFrmImage::firstFrameOfDirectionZero()
{
    // Direction 0 starts 5 bytes into the frame data and has two frames;
    // direction 1 has its own frames after them. Frame 0 of direction 0 is
    // the 2 x 2 of index 7.
    const QByteArray junk(5, char(0xee));
    // Frame 1 of direction 0 and direction 1's frame differ in size and index, so taking either of
    // them instead of frame 0 fails the comparison.
    const QByteArray direction0 = fixture::frame(2, 2, fixture::filled(2, 2, 7)) +
                                  fixture::frame(3, 1, fixture::filled(3, 1, 8));
    const QByteArray direction1 = fixture::frame(1, 1, fixture::filled(1, 1, 9));
    const QByteArray data = junk + direction0 + direction1;

    QByteArray file;
    fixture::appendBig32(file, 4);
    fixture::appendBig16(file, 10);
    fixture::appendBig16(file, 0);
    fixture::appendBig16(file, 2);
    for (int i = 0; i < 12; ++i)
        fixture::appendBig16(file, 0);
    // Direction offsets count from the start of the frame data, not of the file: direction 0 skips
    // the 5 junk bytes, and directions 1 to 5 all start after direction 0's two frames.
    fixture::appendBig32(file, quint32(junk.size()));
    for (int d = 1; d < 6; ++d)
        fixture::appendBig32(file, quint32(junk.size() + direction0.size()));
    fixture::appendBig32(file, quint32(data.size()));
    file += data;

    const FrmFrame frame = decodeFirstFrame(file);
    QVERIFY2(frame.isValid(), fixture::describe(frame.problem).constData());
    QCOMPARE(frame.width, 2);
    QCOMPARE(frame.height, 2);
    QCOMPARE(frame.indices, fixture::filled(2, 2, 7));
}

void TestFrmImage::frameDataSizeZeroMeansRestOfFile()
{
    // The game repairs a frame data size of 0 by taking the rest of the file.
    const QByteArray file = fixture::header(0) + fixture::frame(2, 1, "\x01\x02");
    const FrmFrame frame = decodeFirstFrame(file);
    QVERIFY2(frame.isValid(), fixture::describe(frame.problem).constData());
    QCOMPARE(frame.indices, QByteArray("\x01\x02"));
}

void TestFrmImage::damaged_data()
{
    using Kind = GameProblem::Kind;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<GameProblem::Kind>("kind");
    QTest::addColumn<qint64>("number"); // the problem's two byte counts
    QTest::addColumn<qint64>("total");

    const QByteArray good = fixture::frm(4, 3, fixture::filled(4, 3, 1));
    // A header whose frame data size covers exactly one frame: the given width, height and
    // declared pixel byte count, four zero bytes, then pixelsPresent bytes of index 1.
    const auto withFrame = [](int width, int height, quint32 pixelBytes, qsizetype pixelsPresent) {
        QByteArray data;
        fixture::appendBig16(data, width);
        fixture::appendBig16(data, height);
        fixture::appendBig32(data, pixelBytes);
        fixture::appendBig32(data, 0);
        data += QByteArray(pixelsPresent, '\1');
        return fixture::header(quint32(data.size())) + data;
    };
    QByteArray noFrames = good;
    // Byte 9 is the low byte of frames per direction (bytes 8-9), which frm() sets to 1.
    noFrames[9] = 0;
    QByteArray offsetPastData = good;
    // Direction 0's offset is bytes 34-37. From byte 1 of the frame, the width reads 0x0400 =
    // 1024, the height 0x0300 = 768 and the size 0x00000c00 = 3072, hence 3072 against 1024 x 768
    // = 786432.
    offsetPastData[37] = 1; // direction 0 at byte 1 of 24 bytes of frames
    QByteArray offsetHuge = good;
    // Setting the offset's high byte puts direction 0 at 0xff000000, far past the 24 bytes of
    // frames.
    offsetHuge[34] = char(0xff);

    QTest::newRow("empty") << QByteArray() << Kind::FrmShorterThanHeader << 0ll << 0ll;
    QTest::newRow("header cut short")
      << good.first(61) << Kind::FrmShorterThanHeader << 61ll << 0ll;
    QTest::newRow("no frames") << noFrames << Kind::FrmNoFrames << 0ll << 0ll;
    // good has 24 bytes of frame data, a 12-byte frame header and 12 pixels; dropping its last
    // byte leaves 23 of the 24 declared.
    QTest::newRow("frame data size past the end")
      << good.first(good.size() - 1) << Kind::FrmFramesCutShort << 23ll << 24ll;
    // The header promises only 6 bytes of frames, fewer than one 12-byte frame header.
    QTest::newRow("frame header cut short")
      << fixture::header(6) + good.sliced(62, 6) << Kind::FrmFrameTooLate << 0ll << 6ll;
    QTest::newRow("direction 0 at a wrong offset")
      << offsetPastData << Kind::FrmPixelCountWrong << 3072ll << 786432ll;
    QTest::newRow("direction 0 offset far past the file")
      << offsetHuge << Kind::FrmFrameTooLate << 0ll << 24ll;
    QTest::newRow("zero width") << withFrame(0, 3, 0, 0) << Kind::FrmFrameSizeInvalid << 0ll << 0ll;
    // appendBig16 stores -3 as 0xfffd, which the test expects to be taken as a negative height.
    QTest::newRow("negative height")
      << withFrame(4, -3, 12, 12) << Kind::FrmFrameSizeInvalid << 0ll << 0ll;
    QTest::newRow("pixel bytes fewer than width x height")
      << withFrame(4, 3, 11, 12) << Kind::FrmPixelCountWrong << 11ll << 12ll;
    QTest::newRow("pixel bytes more than width x height")
      << withFrame(4, 3, 13, 13) << Kind::FrmPixelCountWrong << 13ll << 12ll;
    QTest::newRow("pixels cut short")
      << withFrame(4, 3, 12, 11) << Kind::FrmPixelsCutShort << 11ll << 12ll;
    // 32767 x 32767 = 1073676289 fits in 32 bits and equals the declared byte count, so the
    // problem is the missing pixels, not the count.
    QTest::newRow("absurd size, pixels missing")
      << withFrame(32767, 32767, 32767u * 32767u, 16) << Kind::FrmPixelsCutShort << 16ll
      << 32767ll * 32767;
}

void TestFrmImage::damaged()
{
    QFETCH(QByteArray, file);
    QFETCH(GameProblem::Kind, kind);
    QFETCH(qint64, number);
    QFETCH(qint64, total);
    const FrmFrame frame = decodeFirstFrame(file);
    QVERIFY(!frame.isValid());
    QCOMPARE(frame.problem->kind, kind);
    QCOMPARE(frame.problem->number, number);
    QCOMPARE(frame.problem->total, total);
    // Every failure leaves the pixels empty, however much of the file was read.
    QVERIFY(frame.indices.isEmpty());
}

QTEST_GUILESS_MAIN(TestFrmImage)
#include "tst_frmimage.moc"
