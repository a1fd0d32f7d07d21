# The stray fixture publishes "harpkit%d" with an address outside every
# module: what a probe must never call.  Its other blocks: an address inside
# no module under any prefix, and the other developer's query function.
plugins $plugins\StrayBlock
expect plugin strayfixture.fxt loaded: 0 items
block "harpkit%d"
expect block "harpkit167772160" -> outside every module
call strayfixture.fxt PublishStray i32 "QNFixtureStray"
block "QNFixtureStray%d"
expect block "QNFixtureStray167772160" -> outside every module
call strayfixture.fxt PublishQuery i32 "QNFixturePartner"
block "QNFixturePartner%d"
expect block "QNFixturePartner167772160" -> strayfixture.fxt code, export PartnerQuery
