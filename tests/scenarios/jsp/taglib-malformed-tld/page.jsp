<%@ taglib uri="/WEB-INF/bad.tld" prefix="b" %>
<b:x size="3">text</b:x>
