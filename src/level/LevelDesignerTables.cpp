// The design data of the 95 worlds: the one source of their records, theme
// lists, small levels and colour tables, built into LevelDesigner's tables
// on first use.

#include <charconv>
#include <string_view>

#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace game {

namespace {

// One line of the world table, copied field by field into the WorldData constructor when the
// tables are built. The initialisers are positional and four of the six fields are floats, so two
// floats in the wrong order still compile.
struct WorldRow {
    // Becomes the record's Name and nothing else. The place of the row in the table decides which
    // world a record belongs to: world 7 must be the seventh row, because it lands at index 6.
    int world;
    // The constructor takes an optional length, but an int always fills it, so no world built from
    // this table arrives without a goal length.
    int length;
    // A fraction, not a number out of 100, and at most the maximum in each row. World 1 has 0.525
    // for both and so has no ramp.
    float startingVelocityPercent;
    // May exceed 1: world 50 goes from 0.9 to 1.1, so code that uses it can't take 1 as the
    // ceiling.
    float maxVelocityPercent;
    float worldPercentForMaxVelocity;
    float beatLength;
};

// The six lengths of a world add up to its goal length in kWorldRows. World 32 has 138 + 159 + 151
// + 145 + 150 + 204 = 947, which is its length there. A change to one length needs the matching
// change in the other table, and it also moves the first row of each later small level: the third
// one of world 32 starts at 138 + 159 = 297.
struct SmallLevelRow {
    // The build reads this from the first row of each group of six only. The other five repeat it
    // for the reader, so a row in the wrong group would be filed under that group's world.
    int world;
    int smallLevel;
    float startMusicTime;
    int levelLength;
    // Zero is a valid value: small level 1 of world 65 has no gems, so a share of gems collected
    // can't be divided by this unchecked.
    int maxDiam;
    int version;
};

// World records: number, goal length, starting and maximum speed percent,
// share of the length at which the maximum is reached, beat length.
constexpr WorldRow kWorldRows[] = {
    {1, 500, 0.525f, 0.525f, 1.0f, 6.0f},   {2, 650, 0.625f, 0.625f, 1.0f, 7.0f},
    {3, 827, 0.725f, 0.725f, 1.0f, 5.0f},   {4, 970, 0.8f, 1.0f, 1.0f, 6.0f},
    {5, 1170, 0.85f, 1.0f, 0.5f, 6.0f},     {6, 1095, 0.85f, 0.9f, 0.9f, 6.0f},
    {7, 1150, 0.85f, 0.9f, 0.9f, 6.0f},     {8, 914, 0.895f, 0.9f, 0.85f, 6.0f},
    {9, 1118, 0.87f, 0.9f, 0.9f, 6.0f},     {10, 1112, 0.8f, 0.9f, 1.0f, 6.0f},
    {11, 1136, 0.85f, 1.0f, 1.0f, 6.0f},    {12, 1100, 0.8f, 0.9f, 1.0f, 6.0f},
    {13, 650, 0.625f, 0.625f, 1.0f, 7.0f},  {14, 1043, 0.85f, 0.85f, 1.0f, 6.0f},
    {15, 1042, 0.875f, 0.875f, 1.0f, 7.0f}, {16, 1035, 0.725f, 0.8f, 1.0f, 5.0f},
    {17, 1079, 0.875f, 0.875f, 1.0f, 7.0f}, {18, 780, 0.65f, 0.65f, 1.0f, 7.0f},
    {19, 1022, 0.85f, 1.0f, 1.0f, 7.0f},    {20, 946, 0.7f, 0.75f, 1.0f, 7.0f},
    {21, 1188, 0.85f, 0.875f, 1.0f, 7.0f},  {22, 1070, 0.725f, 0.8f, 1.0f, 7.0f},
    {23, 1150, 0.85f, 0.9f, 0.9f, 6.0f},    {24, 1040, 0.725f, 0.8f, 1.0f, 7.0f},
    {25, 1150, 0.85f, 0.85f, 0.85f, 6.0f},  {26, 1150, 0.85f, 0.85f, 0.85f, 6.0f},
    {27, 1130, 0.8f, 0.8f, 0.85f, 6.0f},    {28, 1142, 0.87f, 1.0f, 1.0f, 7.0f},
    {29, 1050, 0.725f, 0.8f, 0.85f, 6.0f},  {30, 1142, 0.87f, 1.0f, 1.0f, 7.0f},
    {31, 969, 0.65f, 0.8f, 1.0f, 7.0f},     {32, 947, 0.6f, 0.6f, 1.0f, 7.0f},
    {33, 712, 0.6f, 0.7f, 1.0f, 7.0f},      {34, 1130, 0.85f, 0.9f, 1.0f, 7.0f},
    {35, 728, 0.625f, 0.7f, 1.0f, 7.0f},    {36, 456, 0.45f, 0.625f, 1.0f, 7.0f},
    {37, 1118, 0.87f, 0.9f, 0.9f, 6.0f},    {38, 944, 0.625f, 0.625f, 1.0f, 7.0f},
    {39, 764, 0.725f, 0.8f, 0.9f, 6.0f},    {40, 1100, 0.8f, 1.0f, 1.0f, 7.0f},
    {41, 845, 0.525f, 0.7f, 1.0f, 7.0f},    {42, 1180, 0.87f, 0.9f, 0.9f, 6.0f},
    {43, 485, 0.625f, 0.625f, 1.0f, 7.0f},  {44, 1154, 0.87f, 0.9f, 0.9f, 6.0f},
    {45, 511, 0.725f, 0.8f, 0.9f, 6.0f},    {46, 1355, 0.725f, 0.8f, 0.9f, 6.0f},
    {47, 1145, 0.725f, 0.8f, 0.9f, 6.0f},   {48, 1660, 0.6f, 0.7f, 1.0f, 7.0f},
    {49, 1021, 0.6f, 0.7f, 1.0f, 7.0f},     {50, 1108, 0.9f, 1.1f, 1.0f, 7.0f},
    {51, 836, 0.725f, 0.9f, 1.0f, 7.0f},    {52, 1100, 0.8f, 0.9f, 1.0f, 7.0f},
    {53, 840, 0.725f, 0.8f, 1.0f, 7.0f},    {54, 905, 0.8f, 0.9f, 1.0f, 7.0f},
    {55, 1050, 0.8f, 0.9f, 1.0f, 7.0f},     {56, 788, 0.8f, 0.9f, 1.0f, 7.0f},
    {57, 1810, 0.8f, 0.9f, 1.0f, 7.0f},     {58, 1390, 0.85f, 0.9f, 1.0f, 7.0f},
    {59, 1060, 0.85f, 0.9f, 1.0f, 6.0f},    {60, 1724, 0.85f, 0.9f, 1.0f, 6.0f},
    {61, 990, 0.625f, 0.625f, 1.0f, 6.0f},  {62, 1120, 0.85f, 0.9f, 1.0f, 6.0f},
    {63, 1149, 0.85f, 0.85f, 1.0f, 6.0f},   {64, 1055, 0.75f, 0.75f, 1.0f, 6.0f},
    {65, 1034, 0.75f, 0.75f, 1.0f, 6.0f},   {66, 1094, 0.825f, 0.825f, 1.0f, 6.0f},
    {67, 1116, 0.825f, 0.825f, 1.0f, 6.0f}, {68, 1022, 0.725f, 0.725f, 1.0f, 6.0f},
    {69, 994, 0.725f, 0.725f, 1.0f, 6.0f},  {70, 490, 0.5f, 0.6f, 1.0f, 6.0f},
    {71, 1043, 0.725f, 0.725f, 1.0f, 6.0f}, {72, 979, 0.725f, 0.725f, 1.0f, 6.0f},
    {73, 1122, 0.825f, 0.825f, 1.0f, 6.0f}, {74, 1088, 0.8f, 0.8f, 1.0f, 6.0f},
    {75, 1152, 0.9f, 0.9f, 1.0f, 6.0f},     {76, 1062, 0.8f, 0.8f, 1.0f, 6.0f},
    {77, 1076, 0.825f, 0.825f, 1.0f, 6.0f}, {78, 1026, 0.725f, 0.725f, 1.0f, 6.0f},
    {79, 1074, 0.825f, 0.825f, 1.0f, 6.0f}, {80, 1029, 0.75f, 0.75f, 1.0f, 6.0f},
    {81, 1092, 0.825f, 0.825f, 1.0f, 6.0f}, {82, 1019, 0.725f, 0.8f, 1.0f, 6.0f},
    {83, 1120, 0.8f, 0.85f, 1.0f, 6.0f},    {84, 1015, 0.7f, 0.725f, 1.0f, 6.0f},
    {85, 1125, 0.8f, 0.85f, 1.0f, 6.0f},    {86, 1016, 0.725f, 0.8f, 1.0f, 6.0f},
    {87, 1036, 0.7f, 0.75f, 1.0f, 6.0f},    {88, 889, 0.6f, 0.65f, 1.0f, 6.0f},
    {89, 991, 0.75f, 0.8f, 1.0f, 6.0f},     {90, 953, 0.625f, 0.7f, 1.0f, 6.0f},
    {91, 1025, 0.625f, 0.7f, 1.0f, 6.0f},   {92, 870, 0.5f, 0.55f, 1.0f, 6.0f},
    {93, 934, 0.7f, 0.75f, 1.0f, 6.0f},     {94, 993, 0.7f, 0.75f, 1.0f, 6.0f},
    {95, 995, 0.7f, 0.75f, 1.0f, 6.0f},
};

// Theme lists, one per world: "row:theme" and the letters of the switches
// that are on (T trees, W towers, G alternative ground, Y pyramids, P palm
// trees, S slashers instead of hammers, B buildings, F flood lights, R film
// grain, M green monitor, C colour monitor, A alternative palm trees, E
// teslas, O retro).
constexpr std::string_view kThemeLists[] = {
    "0:1 105:2 207:3T 312:6 415:1",
    "0:2 123:5WG 306:4 551:2",
    "0:3T 148:6S 275:6 406:2 679:5WG",
    "0:4 236:7 475:2 598:6 724:7 850:4",
    "0:5WG",
    "0:8SBFR 75:9SBF 221:8SBFR 347:9BF 356:8BFR 366:9BF 809:6SBF 956:9BF",
    "0:10PSBAEO 388:11PBAEO 517:11PBMAE 644:10PBAEO",
    "0:14TPSA 103:12TPA 354:13PAE 582:14TPSA 641:12TPAE 769:13TPSA",
    "0:15YPSBA 277:16YPBCA 486:15WPBA 737:17PAE 909:15PBA",
    "0:18PSBA 138:19PSBF 274:21PBA 551:18PSBFA 831:20PSBA 971:18PBA",
    "0:22TPSA 196:23TPS 327:23TPS 590:22TPS 727:22TPS 862:23TPS",
    "0:24TPSA 180:24TPSA 332:24TPSA 552:24TPSA 840:24TPSA",
    "0:6 166:2 292:6 398:2 479:6",
    "0:25PSA 160:26PSA 412:25PSA 666:26PSA 918:25PSA",
    "0:27S 134:28S 397:27S 529:28S 921:27S",
    "0:29PSBA 197:29PSBF 345:3T 510:29PSBFA 725:3T 897:29PBA",
    "0:30S 168:31S 336:30S 546:31S 807:30S 952:31S",
    "0:32YS 126:33TS 354:32YS 472:33TYS 582:32YS",
    "0:36S 167:34S 308:35S 451:36S 572:35S 719:34S 854:36S",
    "0:35S 135:36S 253:34S 373:35S 475:34S 590:36S 709:35S",
    "0:38S 282:37S 440:38S 601:37S 761:38S 921:37S",
    "0:37S 282:38S 440:37S 601:38S 761:37S 921:38S",
    "0:39S 141:40S 281:39S 431:40S 571:39S 716:40S 850:39S 1000:40S",
    "0:40S 141:39S 281:40S 431:39S 571:40S 716:39S 850:40S 1000:39S",
    "0:41S 188:42S 327:41S 451:42S 574:41S 750:42S 825:41S 982:42S",
    "0:43S 140:44S 294:43S 427:44S 598:43S 759:44S 885:43S 1000:44S",
    "0:42S 156:41S 352:42S 444:41S 513:42S 705:41S 859:42S 975:41S",
    "0:45S 103:45S 558:46S 885:45S 1000:45S",
    "0:44S 168:43S 294:44S 411:43S 641:44S 791:43S 874:44S 1009:43S",
    "0:47S 121:48S 264:49S 411:47S 539:48S 796:49S 1000:47S",
    "0:49S 121:48S 411:49S 556:47S 700:49S",
    "0:1 110:2 328:3T 436:2 659:3T 762:2 872:1",
    "0:46S 321:45S",
    "0:52GS 145:53GS 288:52GS 432:53GS 714:52GS",
    "0:52GS 162:53GS 327:52GS 401:53GS 557:52GS",
    "0:54 145:2 238:16 339:54",
    "",  // world 37: by device quality, below
    "0:51S 186:50S 414:51S 527:50S",
    "0:55YPSBAO 56:56YPSBAO 252:55YPSBAO 368:57YPSBAO",
    "0:58GS 133:59GS 256:58GS 478:59GS 621:58GS 844:59GS 1003:58GS",
    "0:59GS 174:58GS 290:59GS 468:58GS 651:59GS",
    "0:60S 140:61S 415:60S 676:61S 991:60S",
    "0:61S",
    "0:62S 142:63S 437:62S 734:63S 871:62S",
    "0:63S 98:62S 310:63S",
    "0:64S 184:65S 366:64S 563:66S 808:65S 1191:64S",
    "0:67S 164:50S 258:65S 523:64S 762:65S 969:67S",
    "0:69S 256:70S 440:68S 602:70S 779:68S 955:69S 1235:70S",
    "0:71S 186:65S 361:69S 602:71S 784:67S 952:71S",
    "0:72S 179:33TS 319:15YPSBA 467:72S 553:72S 624:60S 769:57YPSBAO 825:34S 916:73S 1010:72S",
    "0:73S 319:18PSBA 484:72S 643:73YPSBAO",
    "0:74S 284:75S 643:75S 751:22TPSA 970:74S",
    "0:75S",
    "0:56 156:57 285:56 430:57 581:56 727:57",
    "0:76S 178:77S 353:76S 709:77TPSA 868:76S",
    "0:77S 387:76S 517:77S 709:77TPSA 868:77S",
    "0:78S 191:79S 320:78S 674:79S 936:78S 1049:79S 1192:78S 1339:79S 1554:78S",
    "0:80S 556:81S 805:80S 1250:80S",
    "0:79S 137:82S 271:78S 600:82S 903:79S",
    "0:83S 499:84S 776:83S 900:84S 1161:83S 1413:84S",
    "0:64S 295:65S 430:64S 572:66S 709:65S 846:64S",
    "0:83S 74:84S 360:36S 517:83S 785:84S",
    "0:85S 219:86S 443:85S 719:86S 908:85S 1077:86S",
    "0:86S 224:85S 470:86S 747:85S 952:86S",
    "0:87S 205:88S 387:87S 560:88S 654:87S 833:88S",
    "0:88S 296:87S 579:88S 870:87S",
    "0:89S 311:90S 444:89S 587:90S 721:89S 848:90S",
    "0:90S 231:89S 506:90S 640:89S 908:90S",
    "0:91S 392:92S 565:91S 738:92S 910:91S",
    "0:92S 102:1WG 358:92S",
    "0:93S 149:94S 270:93S 375:94S 511:93S 567:94S 690:93S 809:94S",
    "0:94S 301:93S 685:94S 927:93S",
    "0:95S 290:96S 366:95S 515:96S 645:95S",
    "0:96S 142:95S 420:96S 689:95S 964:96S",
    "0:97S 163:98S 301:12TPA 440:97S 664:98S 798:7 940:25PSA 1086:98S",
    "0:98S 127:97S 374:69S 502:50S 624:63S 752:93S 880:97S",
    "0:99S 156:100S 260:99S 415:100S 504:99S 637:100S 783:99S",
    "0:100S 323:99S 451:100S 707:99S 833:100S",
    "0:101S 158:102S 296:101S 432:102S 643:101S 781:102S 919:101S",
    "0:102S 183:101S 329:102S 445:101S 590:102S 720:101S",
    "0:103S 270:104S 407:103S 547:104S 687:103S 822:27S 956:28S",
    "0:104S 326:103S 480:104S 618:103S 818:104S",
    "0:105S 301:106S 440:105S 596:106S 740:105S 880:106S",
    "0:106S 305:105S 441:106S 662:105S 740:106S 880:105S",
    "0:107S 156:108S 429:107S 564:108S 696:107S 980:108S",
    "0:108S 358:107S 504:108S 612:107S 794:108S",
    "0:109S 235:110S 628:109S 892:110S",
    "0:110S 155:109S 279:110S 417:109S 554:110S 822:109S",
    "0:111S 111:112S 402:111S 595:112S 691:111S",
    "0:112S 225:111S 403:112S 585:111S 768:112S",
    "0:113S 160:114S 281:113S 404:114S 527:113S 775:114S 900:113S",
    "0:114S 173:113S 288:114S 399:113S 636:114S 753:113S",
    "0:115S 189:116S 292:115S 547:116S 676:115S",
    "0:116S 70:115S 328:116S 453:115S 584:116S 859:115S",
    "0:116S 70:115S 328:116S 453:115S 584:116S 859:115S",
};
// The neighbouring literals join into one string, so the blank at the end of each line is the
// separator between two entries. Without the one after 153:56YPSBAO, the text 157:55YPSBAO would
// be taken as more switch letters of theme 56, and the slot at row 157 would vanish without an
// error.
constexpr std::string_view kWorld37High =
    "0:57YPSBAO 141:56YPSBAO 144:55YPSBAO 147:56YPSBAO 150:55YPSBAO 153:56YPSBAO "
    "157:55YPSBAO 159:56YPSBAO 161:55YPSBAO 164:56YPSBAO 167:55YPSBAO 170:56YPSBAO "
    "173:55YPSBAO 176:56YPSBAO 179:55YPSBAO 193:56YPSBAO 256:55YPSBAO 291:56YPSBAO "
    "302:55YPSBAO 326:56YPSBAO 330:55YPSBAO 334:56YPSBAO 339:55YPSBAO 398:56YPSBAO "
    "401:55YPSBAO 418:56YPSBAO 556:55YPSBAO 628:56YPSBAO 660:55YPSBAO 695:56YPSBAO "
    "730:55YPSBAO 772:56YPSBAO 834:57YPSBA";
// Seven slots where the high quality list has 33, with the same first and last entry. A cursor
// position counted in one list means a different slot, or none, in the other: index 20 exists only
// in the high one.
constexpr std::string_view kWorld37Other =
    "0:57YPSBAO 141:56YPSBAO 256:55YPSBAO 398:56YPSBAO 628:55YPSBAO 772:56YPSBAO 834:57YPSBA";

// Small levels in table order: world, small level, music start (s),
// length (rows), gems at most, record version.
constexpr SmallLevelRow kSmallLevelRows[] = {
    {32, 1, 0.0f, 138, 2, 2},      {32, 2, 17.275f, 159, 2, 2},   {32, 3, 37.43f, 151, 2, 2},
    {32, 4, 56.633f, 145, 2, 2},   {32, 5, 75.04601f, 150, 2, 2}, {32, 6, 94.08701f, 204, 2, 2},
    {61, 1, 0.0f, 138, 2, 2},      {61, 2, 16.973f, 162, 2, 2},   {61, 3, 37.221f, 163, 2, 2},
    {61, 4, 57.562f, 163, 2, 2},   {61, 5, 77.902f, 165, 2, 2},   {61, 6, 98.54501f, 199, 2, 2},
    {63, 1, 0.0f, 184, 2, 1},      {63, 2, 19.775f, 210, 2, 1},   {63, 3, 42.623f, 192, 2, 1},
    {63, 4, 63.466f, 182, 2, 1},   {63, 5, 81.066f, 181, 1, 1},   {63, 6, 100.693f, 200, 1, 1},
    {64, 1, 0.0f, 174, 1, 1},      {64, 2, 19.818f, 172, 2, 1},   {64, 3, 39.679f, 171, 2, 1},
    {64, 4, 59.413f, 173, 3, 1},   {64, 5, 79.33801f, 188, 1, 1}, {64, 6, 101.034f, 177, 1, 1},
    {65, 1, 0.0f, 167, 0, 1},      {65, 2, 18.993f, 175, 2, 1},   {65, 3, 39.172f, 177, 1, 1},
    {65, 4, 59.652f, 172, 2, 1},   {65, 5, 79.458f, 170, 2, 1},   {65, 6, 99.05601f, 173, 3, 1},
    {3, 1, 0.0f, 134, 2, 1},       {3, 2, 15.441f, 141, 1, 1},    {3, 3, 31.927f, 137, 2, 1},
    {3, 4, 47.995f, 132, 2, 1},    {3, 5, 63.436f, 139, 1, 1},    {3, 6, 79.73701f, 144, 2, 1},
    {66, 1, 0.0f, 176, 2, 1},      {66, 2, 19.156f, 185, 2, 1},   {66, 3, 39.566f, 182, 1, 1},
    {66, 4, 59.628f, 182, 2, 1},   {66, 5, 79.69f, 183, 2, 1},    {66, 6, 99.869f, 186, 1, 1},
    {67, 1, 0.0f, 185, 2, 1},      {67, 2, 20.15492f, 186, 2, 1}, {67, 3, 40.65814f, 188, 2, 1},
    {67, 4, 61.39356f, 185, 2, 1}, {67, 5, 81.78068f, 183, 1, 1}, {67, 6, 101.9588f, 189, 1, 1},
};

// These checks compare counts, not contents. Two swapped rows would pass and give each world the
// other's data.
static_assert(std::size(kWorldRows) == LevelDesigner::WorldCount);
// Also catches a missing comma between two lists, which would join them into one string and leave
// 94 entries. World 37 keeps an empty string in its place so that the lists after it stay at world
// number minus one.
static_assert(std::size(kThemeLists) == LevelDesigner::WorldCount);
// Eight worlds have small levels. Adding a world means six more rows and a new factor here; the
// build loop takes its bounds from the table itself.
static_assert(std::size(kSmallLevelRows) == 8 * LevelDesigner::SmallLevelsPerWorld);

// Takes channels from 0 to 255 and gives them as 0 to 1, so 208 becomes about 0.816 and an alpha
// of 56 about 0.22. The casts come before the division because integer division would turn each
// value below 255 into 0. Values outside the range are not clamped.
engine::Color Rgba(int r, int g, int b, int a) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}

// Reads the decimal number that starts at the given position and moves the position to the first
// character after it, so calls can be chained through one entry. The position must lie within the
// text. Where no digit stands there, from_chars changes nothing: the result is 0 and the position
// stays.
int ParseNumber(std::string_view text, size_t& at) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // from_chars reports the end as a pointer; the callers work with offsets, so it is turned back
    // into one.
    at = static_cast<size_t>(end - text.data());
    return value;
}

// One "row:theme" entry with its switch letters.
LevelDesigner::Theme ParseTheme(std::string_view entry) {
    // With 148:6S the first number is 148 and the position stops at 3, on the colon. The step over
    // it gives 4, the second number is 6, and the letters begin at 5 with S.
    size_t at = 0;
    int row = ParseNumber(entry, at);
    // Taken without a look at the character, so each entry has to have exactly one character
    // between its two numbers.
    ++at;  // ':'
    int number = ParseNumber(entry, at);
    // An entry without letters, such as 105:2, leaves the position at the end of the text. That is
    // still a valid start for substr, which then gives an empty view, so all switches are off and
    // the theme keeps its hammers.
    std::string_view letters = entry.substr(at);
    // Only presence counts: the order of the letters is free, a repeated letter changes nothing,
    // and a letter that no switch asks for is ignored silently.
    auto has = [&](char letter) { return letters.find(letter) != std::string_view::npos; };
    // The flags follow the constructor's parameter order, which differs from the order of the
    // letters in the table's legend: A, E and O come before M and C. All are bools, so a swapped
    // pair would compile and switch on the wrong scenery. The transition time is 1 for each entry,
    // as the text format has no place for another.
    return LevelDesigner::Theme(row, number, 1.0f, has('T'), has('W'), has('G'), has('Y'), has('P'), has('S'),
                                has('B'), has('F'), has('R'), has('A'), has('E'), has('O'), has('M'),
                                has('C'));
}

// Splits at blanks and keeps the entries in the order of the text, without sorting. The first
// entry is therefore the world's starting theme, and the rows have to be written in ascending
// order. An empty string gives an empty list.
std::vector<LevelDesigner::Theme> ParseThemeList(std::string_view list) {
    std::vector<LevelDesigner::Theme> themes;
    size_t at = 0;
    while (at < list.size()) {
        size_t next = list.find(' ', at);
        // The last entry has no blank after it. Setting the end to the size of the text puts the
        // next start one past it and ends the loop; with npos kept, adding 1 would wrap to 0 and
        // parse the list again without end.
        if (next == std::string_view::npos) next = list.size();
        // The test drops empty pieces, so a doubled or trailing blank makes no theme.
        if (next > at) themes.push_back(ParseTheme(list.substr(at, next - at)));
        at = next + 1;
    }
    return themes;
}

}  // namespace

// Takes the world number counted from 1, not the index, so the caller passes 37 for the slot at
// index 36.
LevelDesigner::WorldTheme::WorldTheme(int level) {
    if (level != 37) {
        Debuger::LogError("LevelDesigner: ERROR: no built theme list for level " + std::to_string(level));
        // Leaves the object without themes: Count() is 0, and the accessors that index into the
        // list must not be called on it.
        return;
    }
    // The quality is asked once, here, and the chosen list is then kept. A later change of quality
    // has no effect until the tables are dropped and built again.
    Initialize(ParseThemeList(DeviceQualityChecker::QualityIsHigh() ? kWorld37High : kWorld37Other));
}

namespace {

// Holds all the tables that are built and dropped together. Nothing called from its constructor
// may use the LevelDesigner table accessors: the slot is still null at that point, so Built()
// would start a second construction inside the first, and so on without end.
struct Tables {
    LevelDesigner::ColorTable crownBackData{false};
    LevelDesigner::ColorTable crownFrontData{false};
    LevelDesigner::ColorTable ExtendTileColor{false};
    LevelDesigner::SmallLevelTable SmallLevel{false};
    std::vector<LevelDesigner::WorldData> worldData;
    std::vector<std::optional<LevelDesigner::WorldRhythm>> worldRhythms;
    std::vector<LevelDesigner::WorldTheme> worldThemes;

    Tables() {
        // Alpha is the last argument. Most entries share the same light grey or plain white and
        // differ only in alpha, from 56 to 150; key 34 alone has a dark colour.
        crownBackData.Add(-1, Rgba(208, 209, 211, 56));
        crownBackData.Add(3, Rgba(255, 255, 255, 90));
        crownBackData.Add(16, Rgba(208, 209, 211, 56));
        crownBackData.Add(17, Rgba(208, 209, 211, 150));
        crownBackData.Add(18, Rgba(255, 255, 255, 90));
        for (int world : {22, 25, 26}) crownBackData.Add(world, Rgba(255, 255, 255, 100));
        crownBackData.Add(29, Rgba(208, 209, 211, 145));
        for (int world : {30, 31, 40, 45, 50, 51, 63}) crownBackData.Add(world, Rgba(255, 255, 255, 120));
        crownBackData.Add(34, Rgba(69, 73, 81, 56));
        crownBackData.Add(37, Rgba(208, 209, 211, 90));

        // The three keys share one opaque colour, and other keys have no entry of their own in
        // this table.
        for (int world : {-1, 16, 17}) crownFrontData.Add(world, Rgba(250, 177, 0, 255));

        // The keys are theme numbers, with -1 for the default. Theme 34 has the same colour as the
        // default but its own entry, so a change to the default has to be made in both if they are
        // to stay alike.
        ExtendTileColor.Add(-1, Rgba(0, 162, 255, 255));
        ExtendTileColor.Add(34, Rgba(0, 162, 255, 255));
        ExtendTileColor.Add(35, Rgba(12, 246, 0, 255));
        ExtendTileColor.Add(36, Rgba(200, 200, 200, 200));
        ExtendTileColor.Add(50, Rgba(130, 68, 98, 255));

        // Steps from group to group: first is 0, 6, 12 and so on up to 42. This relies on the rows
        // of a world standing together, with small levels 1 to 6 in order.
        for (size_t first = 0; first < std::size(kSmallLevelRows);
             first += LevelDesigner::SmallLevelsPerWorld) {
            std::array<SmallLevelData, LevelDesigner::SmallLevelsPerWorld> levels;
            for (size_t i = 0; i < levels.size(); ++i) {
                const SmallLevelRow& row = kSmallLevelRows[first + i];
                // The array index is the small level minus one, since it comes from the place
                // within the group and not from row.smallLevel.
                levels[i] = SmallLevelData(row.smallLevel, row.startMusicTime, row.levelLength, row.maxDiam,
                                           row.version);
            }
            // Keyed by world number, unlike the vectors below, which go by index: world 3 is key 3
            // here but element 2 of worldData. The groups need not be in world order, and world 3
            // in fact comes sixth.
            SmallLevel.Add(kSmallLevelRows[first].world, levels);
        }

        // One allocation for all the records; they are appended in table order, which fixes world
        // n at index n - 1.
        worldData.reserve(LevelDesigner::WorldCount);
        for (const WorldRow& row : kWorldRows)
            worldData.emplace_back(std::to_string(row.world), row.length, row.startingVelocityPercent,
                                   row.maxVelocityPercent, row.worldPercentForMaxVelocity, row.beatLength);

        // Makes 95 empty optionals, so no world has a rhythm when the build ends. A slot has to be
        // filled before its value is used.
        worldRhythms.resize(LevelDesigner::WorldCount);

        worldThemes.reserve(LevelDesigner::WorldCount);
        for (int index = 0; index < LevelDesigner::WorldCount; ++index) {
            // Index 36 is world 37. Its text in the table is empty and would give a world without
            // themes, so the int constructor picks the list by device quality instead.
            if (index == 36)
                worldThemes.emplace_back(37);
            else
                worldThemes.emplace_back(ParseThemeList(kThemeLists[index]));
        }
    }
};

// The one owner of the tables. It hands out the pointer itself by reference, so that Built() can
// fill it and DropTables() can empty it. Being local to a function, it exists from the first call
// and doesn't depend on the order in which source files are initialised.
std::unique_ptr<Tables>& TablesSlot() {
    static std::unique_ptr<Tables> tables;
    return tables;
}

// Builds on the first call and after each drop; otherwise it returns the existing tables. The slot
// is assigned only once construction has finished, so a constructor that throws leaves it null and
// the next call tries again.
Tables& Built() {
    auto& tables = TablesSlot();
    if (!tables) tables = std::make_unique<Tables>();
    return *tables;
}

}  // namespace

// Lives outside Tables, since fetching it through Built() during the build would recurse. It also
// outlasts DropTables, so a reference to it stays valid.
const MathUtils::Range& LevelDesigner::GlobalVelocityRange() {
    // The world records read the range while the tables are being built.
    static const MathUtils::Range range{3.75f, 8.0f};
    return range;
}
// The reference leads into the live tables, not to a copy. Run state such as VelocityIsMaxed is
// stored in these records and is shared by everyone who reads them.
std::vector<LevelDesigner::WorldData>& LevelDesigner::worldData() {
    return Built().worldData;
}
// The outer index is the world index; an empty optional means that no rhythm has been stored for
// that world since the last build.
std::vector<std::optional<LevelDesigner::WorldRhythm>>& LevelDesigner::worldRhythms() {
    return Built().worldRhythms;
}
// Each element carries its own cursors, so the position in one world's themes is kept apart from
// that of the others.
std::vector<LevelDesigner::WorldTheme>& LevelDesigner::worldThemes() {
    return Built().worldThemes;
}
// Only eight worlds have a key here, so a lookup has to allow for a world without small levels.
LevelDesigner::SmallLevelTable& LevelDesigner::SmallLevel() {
    return Built().SmallLevel;
}
LevelDesigner::ColorTable& LevelDesigner::crownBackData() {
    return Built().crownBackData;
}
LevelDesigner::ColorTable& LevelDesigner::crownFrontData() {
    return Built().crownFrontData;
}
LevelDesigner::ColorTable& LevelDesigner::ExtendTileColor() {
    return Built().ExtendTileColor;
}
// Ends the life of each reference obtained from the accessors above, so callers must fetch them
// again. Changes made since the build go too: speed state, theme cursors, stored rhythms and
// rebuilt records. With no tables built it does nothing.
void LevelDesigner::DropTables() {
    TablesSlot().reset();
}

}  // namespace game
