<html>
<body>
<object classid="clsid:9999D678-0000-11D6-80CB-00065B012DCF" qxserver="NOPE"></object>
</body>
</html>
