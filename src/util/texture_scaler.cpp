/*
 * Scales into a separate buffer and copies it back at the end. Point and Bilinear both go through
 * ThreadedScale, which cuts the new height into bands of rows, runs one Scaling method on each
 * band and waits for the threads. The texture must stay untouched until then, since the bands read
 * from it.
 */
#include "util/texture_scaler.h"

#include <thread>

#include <fmt/core.h>

#include "engine/math/math.h"

namespace halvane::TextureScaler {
namespace {

using engine::Pixel;
using engine::Texture;

// The two source rows or columns between which one of the result lies, and how near it is to the second.
struct Neighbours {
    // Both are valid indices. At the far edge they are the same one, so blending there changes
    // nothing.
    int First, Second;
    float Blend;
};

// One scaling. Its slices only read the source, write rows of their own, and cannot fail.
class Scaling {
public:
    // Keeps a reference to the source, which must outlive the reading. The sizes are widened
    // before they are multiplied, so a large product does not overflow int.
    Scaling(const Texture& source, int width, int height)
        : _source(source), _width(width), _height(height), _result(std::size_t(width) * std::size_t(height)) {}

    const std::vector<Pixel>& Result() const { return _result; }

    void PointScale(Texture::RowRange rows) noexcept {
        for (int y = rows.Begin; y < rows.End; ++y) {
            const int sourceY = Nearest(y, _source.Height(), _height);
            for (int x = 0; x < _width; ++x) At(x, y) = _source.At(Nearest(x, _source.Width(), _width), sourceY);
        }
    }

    void BilinearScale(Texture::RowRange rows) noexcept {
        const float ratioX = Ratio(_source.Width(), _width), ratioY = Ratio(_source.Height(), _height);
        for (int y = rows.Begin; y < rows.End; ++y) {
            const Neighbours row = Around(float(y) * ratioY, _source.Height());
            for (int x = 0; x < _width; ++x) {
                const Neighbours column = Around(float(x) * ratioX, _source.Width());
                At(x, y) = Pixel::From(LerpUnclamped(Blend(column, row.First), Blend(column, row.Second), row.Blend));
            }
        }
    }

private:
    // Multiplies before dividing, in 64 bits so that the product cannot overflow. From 4 columns
    // to 6, the indices 0 to 5 read columns 0, 0, 1, 2, 2 and 3.
    static int Nearest(int index, int sourceSize, int size) { return int(std::int64_t(index) * sourceSize / size); }
    // The step in the source for one pixel of the result, (sourceSize - 1) / size. From 4 to 6 it
    // is 0.5, so the last pixel, 5, lands at 2.5, halfway between 2 and 3. A source of one pixel
    // gives 0, which keeps every position on it.
    static float Ratio(int sourceSize, int size) {
        return sourceSize > 1 ? 1 / (float(size) / float(sourceSize - 1)) : 0;
    }

    static Neighbours Around(float position, int sourceSize) {
        const int first = std::min(int(position), sourceSize - 1);
        return {first, std::min(first + 1, sourceSize - 1), position - float(first)};
    }

    Color Blend(const Neighbours& column, int y) const {
        return LerpUnclamped(_source.At(column.First, y).ToColor(), _source.At(column.Second, y).ToColor(),
                             column.Blend);
    }

    Pixel& At(int x, int y) { return _result[std::size_t(y) * std::size_t(_width) + std::size_t(x)]; }

    const Texture& _source;
    int _width;
    int _height;
    std::vector<Pixel> _result;
};

// This may be 0 where the count is unknown; ThreadedScale raises that to 1.
int ProcessorCount() {
    return int(std::thread::hardware_concurrency());
}

}  // namespace

void Point(Texture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, false, ProcessorCount());
}

void Bilinear(Texture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true, ProcessorCount());
}

void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear, int processors) {
    if (texture.Pixels().empty() || newWidth <= 0 || newHeight <= 0) {
        throw std::invalid_argument(fmt::format("A texture of {}x{} cannot be scaled to {}x{}", texture.Width(),
                                                texture.Height(), newWidth, newHeight));
    }

    Scaling scaling(texture, newWidth, newHeight);
    const auto scaleRows = useBilinear ? &Scaling::BilinearScale : &Scaling::PointScale;
    // There are never more slices than rows, so each gets at least one. With 10 rows and 4 threads
    // rowsEach is 2: the workers take rows 0-1, 2-3 and 4-5, and the calling thread the remaining
    // 6-9.
    const int slices = std::clamp(processors, 1, newHeight), rowsEach = newHeight / slices;
    {
        // Leaving the block waits for every worker, also when one of them could not be started.
        std::vector<std::jthread> workers;
        workers.reserve(slices - 1);
        for (int slice = 0; slice < slices - 1; ++slice) {
            workers.emplace_back(scaleRows, &scaling, Texture::RowRange{slice * rowsEach, (slice + 1) * rowsEach});
        }
        (scaling.*scaleRows)({(slices - 1) * rowsEach, newHeight});
    }

    texture.Reset(newWidth, newHeight);
    std::ranges::copy(scaling.Result(), texture.EditPixels().begin());
}

}  // namespace halvane::TextureScaler
