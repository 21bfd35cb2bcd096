/*
 * Converts sRGB colours to CIELAB and measures how different two of them look. SrgbToLab undoes
 * the gamma, mixes the linear channels into XYZ relative to the white point, and bends those into
 * lightness and two colour axes. Ciede2000 takes two such results, finds their differences in
 * lightness, chroma and hue, and divides each by a weight before combining them. Hues are kept in
 * degrees and turned into radians only for the trigonometric calls.
 */
#include "tools/levelgen/ColorDifference.h"

#include <cmath>
#include <numbers>

namespace levelgen {
namespace {

// Inverse of the sRGB curve: a straight line near black, a power curve above it.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The straight part replaces the cube root near zero, where that gets infinitely steep. Both meet
// at epsilon: kappa * epsilon is 8, and (8 + 16) / 116 equals 6/29, the cube root of 216/24389.
double LabCurve(double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// atan2 gives -180 to 180, so negative angles move up by a full turn: b = -1, a = 0 gives -90 and
// then 270. A pure grey has no hue and gets 0, which the mean hue below relies on.
double HueAngle(double b, double a) {
    if (a == 0.0 && b == 0.0) {
        return 0.0;
    }
    const double angle = Degrees(std::atan2(b, a));
    return angle < 0.0 ? angle + 360.0 : angle;
}

}  // namespace

Lab SrgbToLab(double r, double g, double b) {
    const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
    const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) / 0.95047;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2.0;
    const double meanC7 = std::pow(meanC, 7.0);
    // Stretches the a axis for dull colours: g is 0.5 at zero chroma and falls towards 0 for vivid
    // ones.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double hp1 = HueAngle(first.b, a1);
    const double hp2 = HueAngle(second.b, a2);

    const double deltaL = second.L - first.L;
    const double deltaC = cp2 - cp1;
    double deltaHue = 0.0;
    // If either colour is grey, its hue means nothing and the hue difference stays 0.
    if (cp1 * cp2 != 0.0) {
        deltaHue = hp2 - hp1;
        // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        if (deltaHue > 180.0) {
            deltaHue -= 360.0;
        } else if (deltaHue < -180.0) {
            deltaHue += 360.0;
        }
    }
    const double deltaH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(deltaHue / 2.0));

    const double meanL = (first.L + second.L) / 2.0;
    const double meanCp = (cp1 + cp2) / 2.0;
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0.0) {
        // Hues over half a turn apart need the mean on the short side: 350 and 5 give (355 + 360)
        // / 2 = 357.5, not 177.5. With a grey the sum stays undivided, which is simply the other
        // colour's hue.
        if (std::abs(hp1 - hp2) <= 180.0) {
            meanH /= 2.0;
        } else if (hp1 + hp2 < 360.0) {
            meanH = (meanH + 360.0) / 2.0;
        } else {
            meanH = (meanH - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30.0)) + 0.24 * std::cos(Radians(2.0 * meanH)) +
                     0.32 * std::cos(Radians(3.0 * meanH + 6.0)) -
                     0.20 * std::cos(Radians(4.0 * meanH - 63.0));
    const double deltaTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = std::pow(meanCp, 7.0);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
    const double meanL50 = (meanL - 50.0) * (meanL - 50.0);
    const double sl = 1.0 + 0.015 * meanL50 / std::sqrt(20.0 + meanL50);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    // Joins the chroma and hue differences for strong blues: deltaTheta peaks at hue 275 and fades
    // quickly on both sides, so elsewhere this term is close to 0.
    const double rt = -std::sin(Radians(2.0 * deltaTheta)) * rc;

    const double l = deltaL / sl, c = deltaC / sc, h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace levelgen
