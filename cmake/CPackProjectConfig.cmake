# Read by cpack for each package it makes.
#
# A Debian package's synopsis is the first line of its own description. CPack
# would put the project's summary in front of it unless the summary is its
# default one, so the Debian packages get that.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
endif()
