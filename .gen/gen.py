import re, os, glob
os.chdir('/work/wt/contracts')
names = dict(re.findall(r'static constexpr const char\* (\w+) =\s*"([^"]+)"', open('backend/commands/PFCommandFunctionNames.h').read()))
mgr_h = open('backend/commands/PlayFabCommandManager.h').read()
field_type = dict((f, t) for t, f in re.findall(r'std::unique_ptr<(\w+)> (_command_\w+);', mgr_h))
mgr_cpp = open('backend/commands/PlayFabCommandManager.cpp').read()
make = re.findall(r'Make\((_command_\w+),\s*PFCommandFunctionNames::(\w+)\)', mgr_cpp)
cls_to_name = {field_type[f]: names[n] for f, n in make}
assert len(cls_to_name) == 46, len(cls_to_name)

params = open('backend/commands/PFCommandParameters.h').read()
def struct_body(text, name):
    m = re.search(r'((?://[^\n]*\n)*)struct ' + name + r'\b[^{]*\{\n(.*?)\n\};', text, re.S)
    return m.group(1), m.group(2)

TYPE_MAP = [
    ('PFVirtualCurrencyData', 'VirtualCurrencyBalance'),
    ('PlayFabSeasonPassPlayerData', 'SeasonPassPlayerData'),
    ('PlayFabOfferGroupData', 'Contracts::OfferGroupData'),
    ('PlayFabPlayerFreeTVRewardData', 'FreeTVRewardData'),
    ('PlayFabPlayerFreeTVBoxRewardData', 'FreeTVBoxRewardData'),
    ('PlayFabPlayerFreeTVCharacterCardPackRewardData', 'FreeTVCharacterCardPackRewardData'),
    ('Data::CharacterUserData', 'CharacterUserData'),
    ('Data::BlacktopUserData', 'Contracts::BlacktopUserData'),
    ('Data::SeasonPassUserData', 'Contracts::SeasonPassUserData'),
    ('Backend::InventoryItemType', 'Contracts::InventoryItemType'),
    ('Data::OfferState', 'Common::OfferState'),
    ('Tessaly::Data::VisitEnumByName', 'Platform::VisitEnumByName'),
]
def remap(s):
    for a, b in TYPE_MAP: s = s.replace(a, b)
    return '\n'.join(l for l in s.split('\n') if l.strip())

INCLUDE_FOR = {
    'VirtualCurrencyBalance': 'contracts/VirtualCurrencyBalance.h',
    'SeasonPassPlayerData': 'contracts/SeasonPassPlayerData.h',
    'OfferGroupData': 'contracts/OfferGroupData.h',
    'FreeTVRewardData': 'contracts/FreeTVRewardData.h',
    'CharacterUserData': 'contracts/CharacterUserData.h',
    'BlacktopUserData': 'contracts/BlacktopUserData.h',
    'SeasonPassUserData': 'contracts/SeasonPassUserData.h',
    'InventoryItemUnlockInformation': 'contracts/InventoryItemUnlockInformation.h',
    'Platform::PlayFab::ItemInstance': 'platform/playfab/InventoryModels.h',
    'Platform::PlayFab::PlayerLeaderboardEntry': 'platform/playfab/PlayerModels.h',
    'Platform::PlayFab::PlayerProfileModel': 'platform/playfab/PlayerModels.h',
    'Platform::DateTime': 'platform/time/DateTime.h',
    'Common::OfferState': 'common/OfferState.h',
    'Platform::VisitEnumByName': 'platform/json/JsonEnumName.h',
    'Contracts::InventoryItemType': 'contracts/InventoryItemType.h',
    'std::map': '<map>', 'std::optional': '<optional>', 'std::string': '<string>', 'std::vector': '<vector>',
    'std::is_const_v': '<type_traits>',
}
# Request records shared by several functions live in their own header.
SHARED_REQUEST = {
    'InventoryItemRequestData': ('InventoryItemRequest', 'contracts/InventoryItemRequest.h'),
    'CharacterRequestData': ('CharacterRequest', 'contracts/CharacterRequest.h'),
    'BlacktopCourtRequestData': ('BlacktopCourtRequest', 'contracts/BlacktopCourtRequest.h'),
}
NESTED_REQUEST = {  # records a request holds
    'GrantVirtualCurrencyRequestData': [('GrantVirtualCurrencyRewardRequestData', 'Reward')],
    'UpdateVirtualCurrencyRequestData': [('UpdateVirtualCurrencyRewardRequestData', 'Reward')],
}

def contract_name(cls):
    n = cls[len('PFC_'):]
    n = n.replace('MatchmakingAction_', 'Matchmaking').replace('Matchmaking_', 'Matchmaking')
    return n.replace('_', '')

out = {}
table = []
for path in sorted(glob.glob('backend/commands/PFC_*.h')):
    text = open(path).read()
    m = re.search(r'struct (\w+) : PFCommandResponseData \{\n(.*?)\n\};', text, re.S)
    reply_name, reply_body = m.group(1), m.group(2)
    cm = re.search(r'((?://[^\n]*\n)+)class (PFC_\w+) final\s*: public PFCloudFunctionCommand<\s*(\w+)(?:,\s*(\w+))?>', text, re.S)
    comment, cls, _, req = cm.group(1), cm.group(2), cm.group(3), cm.group(4)
    name = contract_name(cls)
    table.append((cls, name, reply_name, req))
    includes = set()
    req_text = ''
    if req is None:
        includes.add('contracts/NoParameters.h')
        req_text = '    using Request = NoParameters;\n'
    elif req in SHARED_REQUEST:
        rn, inc = SHARED_REQUEST[req]
        includes.add(inc)
        req_text = '    using Request = %s;\n' % rn
    else:
        rc, rb = struct_body(params, req)
        nested = ''
        for sub, subname in NESTED_REQUEST.get(req, []):
            sc, sb = struct_body(params, sub)
            nested += ''.join('    ' + l + '\n' for l in sc.strip('\n').split('\n')) if sc.strip() else ''
            nested += '    struct %s {\n%s\n    };\n' % (subname, '\n'.join('    ' + l for l in sb.split('\n')))
            rb = rb.replace(sub, subname)
        rc = ''.join('    ' + l + '\n' for l in rc.strip('\n').split('\n')) if rc.strip() else ''
        req_text = nested + rc + '    struct Request {\n%s\n    };\n' % '\n'.join('    ' + l for l in remap(rb).split('\n'))
    reply = remap(reply_body)
    body = req_text + '    struct Reply {\n%s\n    };\n' % '\n'.join('    ' + l for l in reply.split('\n'))
    for key, inc in INCLUDE_FOR.items():
        if key in body: includes.add(inc)
    includes.add('platform/json/JsonCodec.h')
    std = sorted(i for i in includes if i.startswith('<'))
    own = sorted(i for i in includes if not i.startswith('<'))
    inc_text = ''.join('#include %s\n' % i for i in std) + ('\n' if std else '') + ''.join('#include "%s"\n' % i for i in own)
    comment = comment.strip('\n')
    src = '''#pragma once

%s
namespace Tessaly::Swishvale::Contracts {

%s
struct %s {
    static constexpr const char* NAME = "%s";
%s};

}  // namespace Tessaly::Swishvale::Contracts
''' % (inc_text, comment, name, cls_to_name[cls], body)
    out['contracts/%s.h' % name] = src
for p, s in out.items():
    open(p, 'w').write(s)
with open('.gen/table.txt', 'w') as f:
    for row in table: f.write(' '.join(str(x) for x in row) + '\n')
