/*
 * Walks Tri and Quad through their integer codes and setters and reads the state back mostly as
 * text. Each setter starts from the state the one before it left, so the order of the lines is
 * part of the test. Unknown codes still give a usable value, but log an error.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "numeric/Tri.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;

TEST(TriTest, CodesAndTheirErrors) {
    struct Case {
        int code;
        const char* text;
        int errors;
    };
    // Codes above the known ones fall back to False and negative ones to True, each with one
    // error.
    for (Case c : {Case{0, "False", 0}, Case{1, "True", 0}, Case{2, "Special", 0}, Case{5, "False", 1},
                   Case{3, "False", 1}, Case{-1, "True", 1}}) {
        // Opened inside the loop, so each count belongs to one code.
        test::OpenLog log;
        EXPECT_EQ(Tri(c.code).ToString(), c.text) << c.code;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                            "MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: " +
                                std::to_string(c.code)),
                  c.errors)
            << c.code;
    }
}

TEST(TriTest, SettersKeepSpecialOnlyWithTrue) {
    Tri tri(2);
    EXPECT_FALSE(tri.IsNormalTrue());
    EXPECT_TRUE(tri.IsNotNormalTrue());
    tri.SetIsNormalTrue(true);
    EXPECT_EQ(tri.ToString(), "True");
    // Denying the normal True leads to Special, not to False.
    tri.SetIsNormalTrue(false);
    EXPECT_EQ(tri.ToString(), "Special");
    tri.SetValue(false);
    EXPECT_EQ(tri.ToString(), "False");
    tri.SetSpecial(true);
    EXPECT_TRUE(tri.IsTrue() && tri.IsSpecialTrue());
    tri.SetIsFalse(false);
    EXPECT_EQ(tri.ToString(), "True");
    // The former truth is not kept: True becomes False here, and denying normal then gives
    // Special.
    tri.SetIsNormal(true);
    EXPECT_EQ(tri.ToString(), "False");
    tri.SetIsNormal(false);
    EXPECT_EQ(tri.ToString(), "Special");
    // The two-flag constructor stores what it is given; special still shows.
    EXPECT_EQ(Tri(false, true).ToString(), "Special");
    EXPECT_TRUE(Tri(false, true).IsFalse());
}

TEST(QuadTest, CodesAndCompoundStates) {
    Quad quad(3);
    EXPECT_EQ(quad.ToString(), "Special False");
    // Special False counts as having both true and false, while Special True below has no false in
    // it.
    EXPECT_TRUE(quad.HasTrue() && quad.HasFalse());
    quad.SetIsSpecialTrue(true);
    EXPECT_EQ(quad.ToString(), "Special True");
    EXPECT_FALSE(quad.HasFalse());
    // Denying Special True drops both parts and leaves the plain False.
    quad.SetIsSpecialTrue(false);
    EXPECT_EQ(quad.ToString(), "False");
    quad.SetIsSpecialFalse(true);
    EXPECT_TRUE(quad.IsSpecialFalse());
    // Denying the normal False flips the truth and keeps the special mark.
    quad.SetIsNormalFalse(false);
    EXPECT_EQ(quad.ToString(), "Special True");
    // Unlike Tri, Quad keeps its truth when made normal: Special True becomes True.
    quad.SetIsNormal(true);
    EXPECT_EQ(quad.ToString(), "True");
    quad.SetIsNormalTrue(false);
    EXPECT_EQ(quad.ToString(), "Special False");

    test::OpenLog log;
    EXPECT_EQ(Quad(4).ToString(), "False");
    EXPECT_EQ(Quad(-7).ToString(), "True");
    // The text stops before the number, so one count covers the errors for both 4 and -7.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: "),
              2);
    EXPECT_EQ(Quad(2), Quad(true, true));
}
