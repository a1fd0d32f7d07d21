# The fixture plug-ins that publish the shared-memory blocks the suite probes:
# "harpkit%d" with a query function inside the fixture's code, further blocks
# under prefixes of the script's choosing (a query function, a host command
# number, an address of data), and one fixture whose block points outside
# every module.
version 0x09000000
plugins $plugins\SharedBlocks
expect plugin harpkitfixture.fxt loaded: 3 items
block "harpkit%d"
expect block "harpkit150994944" -> harpkitfixture.fxt code, export HarpkitQuery
block "harpkit167772160"
expect no block "harpkit167772160"

# The query protocol: request 1 the item count, request 4 fills a 68-byte
# record for item i: caption, host command number @60, id @64, hidden @66.
call harpkitfixture.fxt HarpkitQuery i32 1 0 null
expect result HarpkitQuery 3
call harpkitfixture.fxt HarpkitQuery i32 4 68 bytes:0100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
expect result HarpkitQuery 1
expect buffer 3 26486172702054756E65722E2E2E00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000409C000001000000
call harpkitfixture.fxt HarpkitQuery i32 4 68 bytes:0200000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
expect buffer 3 264861727020506564616C732E2E2E000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000419C000002000100
call harpkitfixture.fxt HarpkitQuery i32 4 68 bytes:0400000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
expect result HarpkitQuery 0

# Blocks under other prefixes: the other developer's query function, a partner's
# host command number, an address of the fixture's data.
call harpkitfixture.fxt PublishQuery i32 "QNFixturePartner"
expect result PublishQuery 1
block "QNFixturePartner%d"
expect block "QNFixturePartner150994944" -> harpkitfixture.fxt code, export PartnerQuery
call harpkitfixture.fxt PartnerQuery i32 2 62 bytes:0100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000
expect result PartnerQuery 1
expect buffer 3 010000000000506172746E6572202654756E6572000000000000000000000000000000000000000000000000000000000000000000000000409C00000B00
call harpkitfixture.fxt PublishCommand i32 "QNFixtureCommand" 40001
block "QNFixtureCommand%d"
expect block "QNFixtureCommand150994944" -> value 40001
call harpkitfixture.fxt PublishData i32 "QNFixtureData"
block "QNFixtureData%d"
expect block "QNFixtureData150994944" -> harpkitfixture.fxt data

# The command a query reports is the fixture's own menu item.
post 40000
sequence harpkitfixture.fxt FixtureLog
  harpkit 1 0
  harpkit 4 68
  harpkit 4 68
  harpkit 4 68
  partner 2 62
  invoked 0
end
