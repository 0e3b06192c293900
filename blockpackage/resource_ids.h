// The numbers of the package's resources. They are macros because the resource compiler reads them.
#pragma once

#define IDS_PACKAGE_TITLE 1001
#define IDS_HOST_TOO_OLD 1004

#define IDI_OUTPUT_BLOCK 2000
#define IDI_INPUT_BLOCK 2001
