import re, os, glob
os.chdir('/work/wt/contracts')
table = [l.split() for l in open('.gen/table.txt')]
for cls, name, reply, req in table:
    p = 'backend/commands/%s.h' % cls
    s = open(p).read()
    # the reply record becomes the contract's
    s = re.sub(r'struct %s : PFCommandResponseData \{\n.*?\n\};\n' % reply,
               'using %s = Contracts::%s::Reply;\n' % (reply, name), s, flags=re.S)
    s = re.sub(r'PFCloudFunctionCommand<\s*%s(?:,\s*\w+)?>' % reply,
               'PFCloudFunctionCommand<Contracts::%s::Reply, Contracts::%s::Request>' % (name, name), s, flags=re.S)
    keep = []
    for line in s.split('\n'):
        if line.startswith('#include'):
            if 'PFCloudFunctionCommand.h' in line:
                keep.append('#include "backend/commands/PFCloudFunctionCommand.h"')
                keep.append('#include "contracts/%s.h"' % name)
            continue
        keep.append(line)
    s = '\n'.join(keep)
    s = re.sub(r'#pragma once\n\n+', '#pragma once\n\n', s)
    open(p, 'w').write(s)
