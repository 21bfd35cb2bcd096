#pragma once

namespace levelgen {

struct Lab {
    double L = 0.0, a = 0.0, b = 0.0;
};

// sRGB components in [0, 1] to CIELAB under D65.
Lab SrgbToLab(double r, double g, double b);

// CIEDE2000 colour difference (kL = kC = kH = 1).
double Ciede2000(const Lab& first, const Lab& second);

}  // namespace levelgen
