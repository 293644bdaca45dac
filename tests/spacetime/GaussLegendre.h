// A reference for the spacetime tests: the integrals that define a
// worldline, computed numerically and independently of its closed forms.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace reference {

// Composite Gauss-Legendre quadrature of order 16 on `panels` equal panels,
// its nodes found by Newton's method on the Legendre polynomial: the defining
// integrals, computed without any closed form of the code under test, in
// long double so that the reference is a few bits better than the doubles
// it checks.
class GaussLegendre {
public:
    GaussLegendre()
    {
        constexpr int n = 16;
        for (int i = 1; i <= n; ++i) {
            long double z = std::cos(std::numbers::pi_v<long double> * (i - 0.25L) / (n + 0.5L));
            long double derivative = 0.0L;
            for (int iteration = 0; iteration < 100; ++iteration) {
                long double p0 = 1.0L;
                long double p1 = z;
                for (int k = 2; k <= n; ++k) {
                    const long double p2 = ((2.0L * k - 1.0L) * z * p1 - (k - 1.0L) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = n * (z * p1 - p0) / (z * z - 1.0L);
                const long double step = p1 / derivative;
                z -= step;
                if (std::abs(step) < 1e-19L)
                    break;
            }
            nodes_.push_back(z);
            weights_.push_back(2.0L / ((1.0L - z * z) * derivative * derivative));
        }
    }

    double Integrate(const std::function<long double(long double)>& f, double from, double to, int panels = 64) const
    {
        long double sum = 0.0L;
        const long double width = (static_cast<long double>(to) - from) / panels;
        for (int p = 0; p < panels; ++p) {
            const long double middle = from + (p + 0.5L) * width;
            long double panel = 0.0L;
            for (std::size_t i = 0; i < nodes_.size(); ++i)
                panel += weights_[i] * f(middle + 0.5L * width * nodes_[i]);
            sum += 0.5L * width * panel;
        }
        return static_cast<double>(sum);
    }

private:
    std::vector<long double> nodes_;
    std::vector<long double> weights_;
};

}  // namespace reference
