#pragma once
// Applies a ColorGrade to a picture in place. The colour steps fold into one 3x3 matrix and
// offset; the vignette is a per-pixel factor kept until the size or the grade changes. Colour
// channels are clamped to alpha so the picture stays premultiplied (the world picture is
// opaque, where this changes nothing).
#include <vector>

#include "platform/render/ColorGrade.h"
#include "platform/render/Texture.h"

namespace engine {

class ColorGradePass {
public:
    void Apply(Texture& picture, const ColorGrade& grade);

private:
    // Rows: output channel r, g, b; columns: input r, g, b and the offset, on a 0..255 scale.
    using Matrix = float[3][4];
    static void ColorMatrix(const ColorGrade& grade, Matrix& matrix);
    void PrepareVignette(int width, int height, const ColorGrade& grade);
    static void GradePixels(uint32_t* pixels, const float* vignette, size_t count, const Matrix& matrix);

    std::vector<float> vignette;  // factor per pixel, 1 = unchanged
    int vignetteWidth = 0, vignetteHeight = 0;
    float vignetteAmount = -1, vignetteSmoothness = -1;
};

}  // namespace engine
