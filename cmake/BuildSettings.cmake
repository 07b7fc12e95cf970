# Settings compiled into the game, kept in one place: the build writes them
# into generated/BuildSettings.h (from cmake/BuildSettings.h.in), and code
# reads them from there only. Override any of them at configure time with
# -D<NAME>=<value>; never copy a value into the code.

# The DES key and initialisation vector of every enciphered stored value and
# shipped text: 8 ASCII digits each. Changing them makes every enciphered
# value on a device and every enciphered resource unreadable.
set(ROLLING_DES_KEY "52814630" CACHE STRING "DES key of the enciphered texts (8 ASCII digits)")
set(ROLLING_DES_IV "07391548" CACHE STRING "DES initialisation vector of the enciphered texts (8 ASCII digits)")
mark_as_advanced(ROLLING_DES_KEY ROLLING_DES_IV)

foreach(setting ROLLING_DES_KEY ROLLING_DES_IV)
  if(NOT "${${setting}}" MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    # The value itself is a secret: the message names the setting only.
    message(FATAL_ERROR "${setting} must be exactly 8 ASCII digits")
  endif()
endforeach()
if(ROLLING_DES_KEY STREQUAL ROLLING_DES_IV)
  message(FATAL_ERROR "ROLLING_DES_KEY and ROLLING_DES_IV must differ")
endif()

# Where the network probe (a TCP connect) checks that the internet answers.
set(ROLLING_PROBE_HOST "www.baidu.com" CACHE STRING "Host the network probe connects to")
set(ROLLING_PROBE_PORT "80" CACHE STRING "TCP port the network probe connects to")
mark_as_advanced(ROLLING_PROBE_HOST ROLLING_PROBE_PORT)
if(NOT "${ROLLING_PROBE_PORT}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "ROLLING_PROBE_PORT must be a port number")
endif()

# Where the server configuration file "config.txt" is fetched from (http or
# https); empty fetches nothing, and the values stored before stay in use.
set(ROLLING_SERVER_CONFIG_URL "" CACHE STRING "Address of the server configuration file config.txt")
mark_as_advanced(ROLLING_SERVER_CONFIG_URL)
if(NOT ROLLING_SERVER_CONFIG_URL STREQUAL "" AND NOT ROLLING_SERVER_CONFIG_URL MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^ \"]+$")
  message(FATAL_ERROR "ROLLING_SERVER_CONFIG_URL must be an http or https address, or empty")
endif()

# The release resource server's base: the version list and the version
# folders of the level repository lie under it. The configuration text asset
# "Base/JsonData/ConfigManager" names the base a build really uses; this is
# the default when it names none. HTTPS, path ending in "/ov/".
set(ROLLING_RESOURCE_BASE_URL "https://res.rollingbeat.example/ov/" CACHE STRING
  "Default base address of the level repository's resource server")
mark_as_advanced(ROLLING_RESOURCE_BASE_URL)
if(NOT ROLLING_RESOURCE_BASE_URL MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^ \"]+/ov/$")
  message(FATAL_ERROR "ROLLING_RESOURCE_BASE_URL must be an https address ending in /ov/")
endif()

# The level repository version this package is built with ("a.b.c"): a
# repository on the device or on the server is used only when it differs
# from it at most in the third part; the built-in repository archive and the
# package of the worlds that are not shipped are made for it. A non-release
# build (ROLLING_RELEASE off) reads its repository from the test server's
# base instead of the release one; by default it has none (empty), so a world
# that is not shipped cannot be downloaded until the launcher's
# --level-server names one.
set(ROLLING_RESOURCES_VERSION "1.1.0" CACHE STRING "Level repository version of this package (a.b.c)")
set(ROLLING_RESOURCE_TEST_SERVER_URL "" CACHE STRING
  "Base address of the level repository's test server, used by non-release builds; empty: none")
mark_as_advanced(ROLLING_RESOURCES_VERSION ROLLING_RESOURCE_TEST_SERVER_URL)
if(NOT ROLLING_RESOURCES_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "ROLLING_RESOURCES_VERSION must be three numbers joined by dots")
endif()
if(NOT ROLLING_RESOURCE_TEST_SERVER_URL STREQUAL "" AND
   NOT ROLLING_RESOURCE_TEST_SERVER_URL MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^ \"]+/ov/$")
  message(FATAL_ERROR
    "ROLLING_RESOURCE_TEST_SERVER_URL must be an http or https address ending in /ov/, or empty")
endif()
if(ROLLING_RELEASE)
  set(ROLLING_IS_RELEASE_NUMBER 1)
else()
  set(ROLLING_IS_RELEASE_NUMBER 0)
endif()

# The online service's base address: leaderboards, save upload and restore,
# the server user id and the server time are posted to it + "/ov/b/p". HTTPS
# only; empty runs the game offline (every caller gets its offline answer).
set(ROLLING_ONLINE_BASE_URL "" CACHE STRING "Base address of the online service (https), empty: offline")
# The leaderboard's flag pack (a zip of "<country code>.png" pictures) on the
# publisher's download server. HTTPS only; empty never downloads it.
set(ROLLING_FLAG_PACK_URL "" CACHE STRING "Address of the leaderboard flag pack guoqi.zip (https)")
# The redeem-code service: codes are sent to it + "/vexserver/get/req".
# HTTPS only; empty: every code is answered as a failed request.
set(ROLLING_REDEEM_BASE_URL "" CACHE STRING "Base address of the redeem-code service (https), empty: none")
mark_as_advanced(ROLLING_ONLINE_BASE_URL ROLLING_FLAG_PACK_URL ROLLING_REDEEM_BASE_URL)
foreach(setting ROLLING_ONLINE_BASE_URL ROLLING_FLAG_PACK_URL ROLLING_REDEEM_BASE_URL)
  if(NOT "${${setting}}" STREQUAL "" AND NOT "${${setting}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^ \"]+$")
    message(FATAL_ERROR "${setting} must be an https address, or empty")
  endif()
endforeach()

# The web pages the settings screen opens: the fan page, the feedback page,
# the publisher's policy page, the advert choices, the terms of service and
# the data opt-out page (which gets the app's package name in its query key
# "pkg"). HTTPS only.
set(ROLLING_FAN_PAGE_URL "https://www.rollingbeat.example/fans" CACHE STRING "The fan page")
set(ROLLING_FEEDBACK_PAGE_URL "https://www.rollingbeat.example/feedback" CACHE STRING "The feedback page")
set(ROLLING_POLICY_PAGE_URL "https://www.rollingbeat.example/privacy" CACHE STRING "The publisher's policy page")
set(ROLLING_AD_CHOICES_URL "https://www.rollingbeat.example/adchoices" CACHE STRING "The advert choices page")
set(ROLLING_TERMS_PAGE_URL "https://www.rollingbeat.example/terms" CACHE STRING "The terms of service")
set(ROLLING_DATA_OPT_OUT_URL "https://www.rollingbeat.example/optout" CACHE STRING "The data opt-out page")
set(page_settings ROLLING_FAN_PAGE_URL ROLLING_FEEDBACK_PAGE_URL ROLLING_POLICY_PAGE_URL ROLLING_AD_CHOICES_URL
  ROLLING_TERMS_PAGE_URL ROLLING_DATA_OPT_OUT_URL)
mark_as_advanced(${page_settings})
foreach(setting ${page_settings})
  if(NOT ${setting} MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^ \"?]+$")
    message(FATAL_ERROR "${setting} must be an https address without a query")
  endif()
endforeach()

# The floating promotion icon over the main result screen: its picture and
# its click-through address on the interactive-advert network (both carry
# the network's app key and ad slot). HTTPS only; empty shows no icon.
set(ROLLING_RESULT_GIF_IMAGE_URL "https://ads.rollingbeat.example/result/icon.gif" CACHE STRING
  "Picture of the result screen's promotion icon")
set(ROLLING_RESULT_GIF_CLICK_URL "https://ads.rollingbeat.example/result/open" CACHE STRING
  "Click-through address of the result screen's promotion icon")
mark_as_advanced(ROLLING_RESULT_GIF_IMAGE_URL ROLLING_RESULT_GIF_CLICK_URL)
foreach(setting ROLLING_RESULT_GIF_IMAGE_URL ROLLING_RESULT_GIF_CLICK_URL)
  if(NOT "${${setting}}" STREQUAL "" AND NOT "${${setting}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^ \"]+$")
    message(FATAL_ERROR "${setting} must be an https address, or empty")
  endif()
endforeach()

# The partner's merchandise shop: the item page the start-up pop-up of the
# partner shop opens in the system's browser. HTTPS only; empty opens none.
set(ROLLING_PARTNER_SHOP_URL "https://shop.rollingbeat.example/item" CACHE STRING
  "Item page of the partner shop pop-up")
mark_as_advanced(ROLLING_PARTNER_SHOP_URL)
if(NOT ROLLING_PARTNER_SHOP_URL STREQUAL "" AND NOT ROLLING_PARTNER_SHOP_URL MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^ \"]+$")
  message(FATAL_ERROR "ROLLING_PARTNER_SHOP_URL must be an https address, or empty")
endif()

# The publication notice the loading screen shows under its picture in
# simplified Chinese (the rights holder, the publisher and the publication's
# numbers, as the product's approval gives them): its lines joined by ";"
# (a CMake list). Empty, the default, shows no notice line at all.
set(ROLLING_PUBLICATION_NOTICE "" CACHE STRING
  "The loading screen's publication notice, its lines joined by semicolons; empty: none")
mark_as_advanced(ROLLING_PUBLICATION_NOTICE)
if(ROLLING_PUBLICATION_NOTICE MATCHES "[\r\n\t]")
  message(FATAL_ERROR "ROLLING_PUBLICATION_NOTICE must not hold line breaks or tabs: join its lines by semicolons")
endif()
# As the text of a C++ string literal: backslashes and quotes escaped, the
# lines joined by line breaks.
string(REPLACE "\\" "\\\\" publication_notice "${ROLLING_PUBLICATION_NOTICE}")
string(REPLACE "\"" "\\\"" publication_notice "${publication_notice}")
list(JOIN publication_notice "\\n" ROLLING_PUBLICATION_NOTICE_TEXT)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
  ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
# The configuration text asset the launcher reads at start
# ("Base/JsonData/ConfigManager"), from the settings above.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ConfigManager.json.in
  ${ROLLING_GENERATED_RESOURCES_DIR}/Base/JsonData/ConfigManager.json @ONLY)
