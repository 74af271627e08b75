/*
 * Numeric helpers: bounded waves, rounding, range mapping, integer divisors, Fibonacci numbers,
 * primes and parsing of numbers in a given radix. The functions keep no state; the one shared
 * datum is a constant table of primes that lets NthPrime start its count close to the target. This
 * class and IntegerExtensions lean on each other: primality is decided there, while the percentage
 * rounding there uses RoundHalfToEven from here. LCM builds on GCD and inherits its refusal of the
 * smallest int.
 */
#include "utility/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "utility/Exceptions.h"
#include "utility/FloatExtensions.h"
#include "utility/IntegerExtensions.h"
#include "utility/StringExtensions.h"

namespace utility {

namespace {

// The number of primes below 2^31 - 2, the last one NthPrime reaches (2147483629).
constexpr int ReachablePrimeCount = 105'097'564;
// Must match the spacing of the table below, where entry k holds prime number k * 200,000 + 1,
// counting 2 as the first. Changing this value without recomputing the table would make NthPrime
// return wrong primes.
constexpr int PrimesPerTableEntry = 200'000;

}  // namespace

// Worked out once with a sieve of Eratosthenes over every number below 2^31.
const std::array<int, 526> MathUtil::primeListEvery200000 = {
    2,          2750161,    5800139,    8960467,    12195263,   15485867,   18815249,   22182379,
    25582163,   29005549,   32452867,   35926309,   39410869,   42920209,   46441223,   49979693,
    53533523,   57099349,   60678109,   64268783,   67867979,   71480063,   75103543,   78736487,
    82376243,   86028157,   89687693,   93354689,   97026263,   100711463,  104395303,  108092983,
    111794899,  115507919,  119227013,  122949829,  126673979,  130408843,  134151007,  137896303,
    141650963,  145403471,  149163299,  152935963,  156704131,  160481219,  164263007,  168048739,
    171834301,  175628473,  179424691,  183236569,  187038041,  190850581,  194667089,  198491329,
    202313627,  206141401,  209968651,  213808403,  217645199,  221489561,  225330881,  229179877,
    233031229,  236887699,  240737963,  244605377,  248467649,  252334751,  256203221,  260079361,
    263956243,  267836671,  271723979,  275604547,  279495497,  283384393,  287282227,  291178001,
    295075153,  298981139,  302883151,  306789653,  310695797,  314606891,  318525731,  322445923,
    326363251,  330287569,  334214467,  338141569,  342066091,  345996263,  349931947,  353868019,
    357807473,  361749979,  365691323,  369638219,  373587911,  377528093,  381471617,  385426549,
    389381621,  393342743,  397303559,  401265737,  405225649,  409192999,  413158523,  417125279,
    421101649,  425069573,  429042797,  433024253,  437003069,  440981153,  444960067,  448943711,
    452930477,  456911509,  460908053,  464895103,  468884879,  472882049,  476880797,  480871423,
    484870097,  488874803,  492876863,  496876907,  500883577,  504900127,  508910533,  512927377,
    516939919,  520951843,  524967347,  528981773,  533000401,  537018373,  541037269,  545066747,
    549088471,  553105253,  557136683,  561166163,  565194727,  569225611,  573259433,  577292777,
    581330611,  585367063,  589405753,  593441861,  597473749,  601518833,  605558641,  609606539,
    613651369,  617707261,  621753667,  625804937,  629853437,  633910111,  637961257,  642016891,
    646075673,  650132141,  654188429,  658251619,  662308589,  666372947,  670437871,  674506111,
    678576179,  682647811,  686712391,  690775747,  694847539,  698922179,  702993937,  707069533,
    711145559,  715225741,  719304541,  723379843,  727459583,  731547571,  735632797,  739716349,
    743798113,  747889573,  751980769,  756065179,  760158937,  764252267,  768347903,  772432847,
    776531419,  780625631,  784716623,  788811659,  792904111,  797003437,  801102823,  805200211,
    809299703,  813404717,  817504253,  821611859,  825719371,  829827433,  833934359,  838041647,
    842149313,  846260237,  850372561,  854486027,  858599509,  862721441,  866836543,  870947863,
    875065823,  879190841,  883311217,  887435303,  891560609,  895682083,  899809363,  903932807,
    908054801,  912171059,  916292957,  920419823,  924551941,  928683689,  932819479,  936948223,
    941083987,  945217501,  949349537,  953485517,  957618023,  961748941,  965886697,  970024753,
    974165923,  978308869,  982451707,  986587207,  990729269,  994872917,  999009049,  1003162837,
    1007304029, 1011451901, 1015595227, 1019744191, 1023893887, 1028046001, 1032193363, 1036348757,
    1040493253, 1044645419, 1048806709, 1052959793, 1057120819, 1061278429, 1065433427, 1069583819,
    1073741237, 1077906079, 1082063023, 1086218501, 1090378951, 1094539643, 1098701629, 1102864309,
    1107029839, 1111192087, 1115359823, 1119529007, 1123692473, 1127870683, 1132040579, 1136217703,
    1140386777, 1144570529, 1148739817, 1152910469, 1157079827, 1161258401, 1165422547, 1169604841,
    1173775303, 1177951703, 1182135197, 1186320001, 1190494771, 1194679561, 1198855069, 1203042521,
    1207224973, 1211405387, 1215591287, 1219769791, 1223955221, 1228150969, 1232332813, 1236521513,
    1240713121, 1244904761, 1249088273, 1253270833, 1257465739, 1261655519, 1265848777, 1270027261,
    1274224999, 1278422053, 1282612601, 1286807377, 1291002247, 1295202523, 1299403709, 1303601473,
    1307795903, 1311987569, 1316196209, 1320395761, 1324597811, 1328798579, 1332998417, 1337195527,
    1341399359, 1345602031, 1349804867, 1354008899, 1358208613, 1362413383, 1366619797, 1370828741,
    1375040479, 1379256029, 1383461393, 1387679113, 1391880653, 1396094023, 1400305369, 1404522397,
    1408737047, 1412953543, 1417168889, 1421376533, 1425593963, 1429808747, 1434028837, 1438247879,
    1442469313, 1446680891, 1450899347, 1455122611, 1459338679, 1463555011, 1467781039, 1472008807,
    1476223313, 1480443061, 1484670179, 1488884053, 1493105833, 1497325307, 1501552333, 1505776963,
    1510006049, 1514242211, 1518466949, 1522690633, 1526922017, 1531145257, 1535377609, 1539613021,
    1543847689, 1548074371, 1552302701, 1556536493, 1560772021, 1565016179, 1569250363, 1573488181,
    1577719123, 1581950137, 1586187761, 1590425983, 1594668377, 1598903321, 1603141829, 1607375933,
    1611623887, 1615863233, 1620110831, 1624347299, 1628590751, 1632828059, 1637064479, 1641305923,
    1645557623, 1649802461, 1654054511, 1658302651, 1662547979, 1666793189, 1671043009, 1675293223,
    1679535239, 1683786827, 1688031619, 1692281111, 1696528907, 1700784643, 1705036303, 1709282387,
    1713531997, 1717783153, 1722031709, 1726290703, 1730548843, 1734807163, 1739062387, 1743317047,
    1747573771, 1751828929, 1756083473, 1760341447, 1764602687, 1768858579, 1773118147, 1777379839,
    1781636627, 1785896681, 1790159317, 1794417769, 1798670243, 1802933621, 1807198873, 1811461153,
    1815727999, 1819993891, 1824261419, 1828525481, 1832796751, 1837056673, 1841324857, 1845587717,
    1849864297, 1854134629, 1858397413, 1862670913, 1866941123, 1871212333, 1875484267, 1879754147,
    1884030431, 1888303063, 1892570851, 1896848363, 1901109701, 1905386173, 1909662913, 1913940361,
    1918218437, 1922496853, 1926775157, 1931045239, 1935319703, 1939601639, 1943880457, 1948154267,
    1952429177, 1956706319, 1960990007, 1965269363, 1969551757, 1973828669, 1978106729, 1982386079,
    1986669829, 1990951133, 1995230821, 1999520693, 2003793959, 2008075067, 2012361313, 2016634099,
    2020923649, 2025211421, 2029501879, 2033788411, 2038074751, 2042368613, 2046648391, 2050930523,
    2055223741, 2059519673, 2063812651, 2068101319, 2072396201, 2076681877, 2080975187, 2085262129,
    2089556039, 2093846743, 2098139233, 2102429887, 2106722209, 2111010919, 2115298249, 2119595167,
    2123895979, 2128193651, 2132500423, 2136801209, 2141097799, 2145390539,
};

float MathUtil::BoundedSin(float min, float max, float value) {
    // The sine itself is taken in double and narrowed, as the engine's single-precision sine does.
    const float sine = static_cast<float>(std::sin(static_cast<double>(value)));
    // Half the width scales the sine and the midpoint shifts it, so -1 .. 1 lands on min .. max:
    // for bounds 2 and 6 this is 2 * sine + 4.
    return (max - min) * 0.5f * sine + (min + max) * 0.5f;
}

// std::round sends halves away from zero, so exact halves take a separate path. 2.5 is halved to
// 1.25, rounds to 1 and doubles to 2; 3.5 goes through 1.75 and 2 to 4. The result does not depend
// on the current floating-point rounding mode, and a NaN comes back as NaN.
double MathUtil::RoundHalfToEven(double value) {
    const double nearest = std::round(value);
    // Only an exact half lies 0.5 from round(); halving is exact, so this picks the even neighbour.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value * 0.5);
    return nearest;
}

// Halves move outwards on both sides: 2.5 gives 3 and -2.5 gives -3.
double MathUtil::RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

float MathUtil::BoundedCos(float min, float max, float value) {
    const float cosine = static_cast<float>(std::cos(static_cast<double>(value)));
    // The same scaling as in BoundedSin, a quarter period ahead: a value of 0 gives max here and
    // the midpoint there.
    return (max - min) * 0.5f * cosine + (min + max) * 0.5f;
}

float MathUtil::Remap(float sourceMin, float sourceMax, float targetMin, float targetMax, float value) {
    // Linear and unclamped, so a value outside the source range lands outside the target range.
    // Mapping 2.5 from 0 .. 10 to 100 .. 200 gives 100 * 2.5 / 10 + 100 = 125. Equal source bounds
    // divide by zero and give an infinity or NaN.
    return (targetMax - targetMin) * (value - sourceMin) / (sourceMax - sourceMin) + targetMin;
}

float MathUtil::ProbabilityOr(float a, float b) {
    a = FloatExtensions::ClampToUnit(a);
    b = FloatExtensions::ClampToUnit(b);
    // The chance that at least one of two independent events happens: b counts only in the share
    // where a fails, so 0.5 and 0.5 give 0.75. The formula needs both inputs within 0 .. 1, which
    // is why they are clamped first.
    return a + (1.0f - a) * b;
}

int MathUtil::GCD(int a, int b) {
    // The smallest int has no positive counterpart, so negating it below would overflow.
    if (a == INT32_MIN || b == INT32_MIN)
        throw ArgumentOutOfRangeException(a == INT32_MIN ? "a" : "b",
                                          "The value must be greater than the smallest integer.");
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // Euclid's algorithm: the pair (a, b) becomes (b, a % b) until b is 0. For 12 and 18 it runs
    // (18, 12), (12, 6), (6, 0) and returns 6. If one number is 0 the result is the other's
    // magnitude, and GCD(0, 0) is 0.
    while (b != 0) {
        const int remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

int MathUtil::LCM(int a, int b) {
    // GCD(0, 0) is 0, so the division below would divide by zero. A single zero is fine and gives
    // 0.
    if (a == 0 && b == 0) throw ArgumentException("LCM(0, 0) has no value: both numbers are zero.");
    // Dividing before multiplying keeps the intermediate small: for 4 and 6 it is 4 / 2 = 2, then
    // 2 * 6 = 12.
    const int quotient = a / GCD(a, b);
    // Multiplied as unsigned, so a result too large for an int wraps modulo 2^32 where a signed
    // product would be undefined.
    return static_cast<int>(static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(quotient));
}

int MathUtil::NthFibonacci(int n) {
    // The addition happens in double, so the largest int does not overflow. The shift by one means
    // that n = 0 and n = 1 both stand for 1, and n = 2 for 2.
    const double exponent = static_cast<double>(n) + 1.0;
    // Binet's closed form: powers of the golden ratio and of its conjugate, divided by the square
    // root of 5. The largest n whose number fits an int is 45, for 1836311903.
    const double value = (std::pow(1.618033988749895, exponent) - std::pow(-0.6180339887498948, exponent)) *
                         0.4472135954999579;
    // Truncating a double outside the int range is undefined; such an n has no int answer.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        throw ArgumentOutOfRangeException("n", "The Fibonacci number does not fit an int.");
    return static_cast<int>(value);
}

bool MathUtil::IsPrime(int i) {
    return IntegerExtensions::IsPrime(i);
}

int MathUtil::NthPrime(int n) {
    if (n < 2) return 2;
    // Counting past the last reachable prime would test every odd number up to 2^31 for nothing.
    if (n > ReachablePrimeCount) return -1;
    // index is the 1-based position of the prime in candidate, here 3 as the second prime. The
    // loop below relies on the two matching at the start.
    std::int64_t index = 2;
    std::int64_t candidate = 3;
    if (n > PrimesPerTableEntry) {
        // Subtracting 1 first makes n = 200,001 select entry 1, which is already the answer, while
        // n = 400,000 also uses entry 1 and walks on from there. n is above 200,000 here, so entry
        // 0 is not chosen; its even prime 2 would send the walk through even numbers.
        const std::size_t entry = std::min<std::size_t>(
            static_cast<std::size_t>((n - 1) / PrimesPerTableEntry), primeListEvery200000.size() - 1);
        index = static_cast<std::int64_t>(entry) * PrimesPerTableEntry + 1;
        candidate = primeListEvery200000[entry];
    }
    while (index < n) {
        candidate += 2;
        // Checked before the cast, so candidate still fits an int when it is tested.
        if (candidate >= INT32_MAX - 1) return -1;
        if (IsPrime(static_cast<int>(candidate))) ++index;
    }
    return static_cast<int>(candidate);
}

int MathUtil::ToBase10(std::optional<std::string_view> number, int radix) {
    if (radix < 2 || radix > 36) throw ArgumentException("The radix must be >= 2 and <= 36");
    // An absent or empty number reads as 0, but a bad radix has already thrown by then.
    if (!number || number->empty()) return 0;
    static constexpr std::string_view Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The digit table holds upper-case letters, so the text is raised to match and "ff" reads like
    // "FF".
    const std::string text = StringExtensions::ToUpperInvariant(*number);
    // Unsigned, so that the sum and the place value wrap as the game's arithmetic does.
    std::uint32_t sum = 0;
    std::uint32_t place = 1;
    // Runs from the last character to the first, with place as the weight of the current digit.
    // "1F" in radix 16 adds 15 * 1, then 1 * 16, for 31.
    for (std::size_t k = text.size(); k-- > 0;) {
        const std::size_t digit = Digits.find(text[k]);
        if (digit != std::string_view::npos) {
            sum += static_cast<std::uint32_t>(digit) * place;
            place *= static_cast<std::uint32_t>(radix);
        } else if (k == 0 && text[k] == '-') {
            // A minus sign is accepted as the first character, which this loop reaches last, so
            // sum is complete when it is negated. A lone "-" gives 0.
            sum = 0u - sum;
        } else {
            throw ArgumentException("Invalid character in the arbitrary numeral system number", "number");
        }
    }
    // The top bit becomes the sign: "FFFFFFFF" in radix 16 comes back as -1.
    return static_cast<int>(sum);
}

}  // namespace utility
